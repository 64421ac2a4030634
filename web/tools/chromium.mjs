// Debian's Chromium, headless, driven by puppeteer-core: a fresh profile each time, and
// nothing reached beyond this machine.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const chromiumPath = process.env.CHROME_PATH || '/usr/bin/chromium';

export async function launchChromium(extraArgs = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'platewise-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: chromiumPath,
        headless: true,
        args: [
            '--headless', '--no-sandbox', '--disable-gpu', '--no-first-run',
            '--disable-background-networking', '--disable-component-update', '--disable-sync',
            `--user-data-dir=${profile}`,
            // Every host name but the loopback one fails to resolve.
            '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
            ...extraArgs,
        ],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}
