// The page's tests share this: the built site served on the loopback address, Debian's
// Chromium headless, and a few ways of reading the page back.
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launchChromium} from '../tools/chromium.mjs';
import {serveSite} from '../tools/serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildTree = path.join(here, '..', '..', 'build-web');
export const siteFolder = process.env.PLATEWISE_SITE || path.join(buildTree, 'site');
export const singleFile = process.env.PLATEWISE_SINGLE_FILE || path.join(buildTree, 'platewise.html');

export const desktop = {width: 1280, height: 800, deviceScaleFactor: 1};
export const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};

// One browser and one server for a test file; `errors` collects what the pages throw.
export async function startBrowser() {
    const server = await serveSite(siteFolder);
    const browser = await launchChromium();
    const errors = [];
    return {
        server, browser, errors,
        async open(viewport = desktop, url = server.url) {
            const page = await browser.newPage();
            page.on('pageerror', (error) => errors.push(error.message));
            await page.setViewport(viewport);
            await page.goto(url);
            await page.waitForSelector('html[data-ready]');
            return page;
        },
        async stop() {
            await browser.close();
            await server.close();
        },
    };
}

export const vinBox = '[data-entry-box="0"]';
export const modelBox = '[data-entry-box="1"]';
export const vinButton = '[data-command="1"]';
export const modelButton = '[data-command="2"]';
export const vinFrame = 0;
export const modelFrame = 1;

// Puts a text into an entry box as if pasted, and presses the box's button.
export async function lookUp(page, box, button, text) {
    await page.$eval(box, (input, value) => {
        input.value = value;
        input.dispatchEvent(new Event('input', {bubbles: true}));
    }, text);
    await page.click(button);
}

// What a frame's rows show, top to bottom: [{cell, line}].
export function frameRows(page, frame) {
    return page.$$eval(`.code-cell[data-result-frame="${frame}"]`, (cells, f) =>
        cells.sort((a, b) => a.dataset.resultRow - b.dataset.resultRow).map((cell) => ({
            cell: cell.textContent,
            line: document.querySelector(
                `.description-line[data-result-frame="${f}"][data-result-row="${cell.dataset.resultRow}"]`)
                .textContent,
        })), frame);
}

// Chooses a menu entry with the mouse, opening its menu first.
export async function chooseMenu(page, title, item) {
    await page.click(`#Form1-menu-${title}`);
    if (item)
        await page.click(`#Form1-menu-${item}`);
}

// The element that has the focus: its id.
export function focusedId(page) {
    return page.evaluate(() => document.activeElement.id);
}
