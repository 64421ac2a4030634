// Takes the README's screenshots of the page: on a phone (390 x 844 CSS pixels at 3 device
// pixels each) after both lookups, and on a desktop (1280 x 800) after both lookups with the
// About window open.
//   node screenshots.mjs <site folder> <phone.png> <desktop.png>
import {launchChromium} from './chromium.mjs';
import {serveSite} from './serve.mjs';

const [site, phoneFile, desktopFile] = process.argv.slice(2);
const server = await serveSite(site);
const browser = await launchChromium();

async function lookUpExamples(page) {
    await page.waitForSelector('html[data-ready]');
    await page.type('[data-entry-box="0"]', 'JN1RZ24S0LX000001');
    await page.click('[data-command="1"]');
    await page.type('[data-entry-box="1"]', 'KRLGZ32JASU');
    await page.click('[data-command="2"]');
}

try {
    const phone = await browser.newPage();
    await phone.setViewport({width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true});
    await phone.goto(server.url);
    await lookUpExamples(phone);
    await phone.evaluate(() => document.activeElement.blur());
    await phone.screenshot({path: phoneFile});

    const desktop = await browser.newPage();
    await desktop.setViewport({width: 1280, height: 800});
    await desktop.goto(server.url);
    await lookUpExamples(desktop);
    await desktop.click('[role="menubar"] [data-menu-command="3"]');
    await desktop.evaluate(() => document.activeElement.blur());
    await desktop.screenshot({path: desktopFile});
} finally {
    await browser.close();
    await server.close();
}
