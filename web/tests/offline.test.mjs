// Offline: once loaded from its server, the page loads and looks up again with the server
// gone. And the single file works opened straight from disk, with nothing else to load.
import assert from 'node:assert/strict';
import {pathToFileURL} from 'node:url';
import {after, before, test} from 'node:test';
import {chooseMenu, frameRows, lookUp, modelBox, modelButton, modelFrame, singleFile, startBrowser,
        vinBox, vinButton, vinFrame} from './page.mjs';

let chromium;
before(async () => {
    chromium = await startBrowser();
});
after(() => chromium.stop());

async function looksUpAndShowsPhotographs(page) {
    await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
    await lookUp(page, modelBox, modelButton, 'KRLGZ32JASU');
    assert.equal((await frameRows(page, vinFrame))[8].line, 'Manufacturer Plant : Hiratsuka');
    assert.equal((await frameRows(page, modelFrame))[0].line, 'Roof : T-Bar Roof');
    await chooseMenu(page, 'Help', 'DataPlateLocation');
    await page.waitForFunction(() => [...document.querySelectorAll('.picture')]
        .every((picture) => picture.complete && picture.naturalWidth > 0));
    assert.ok(await page.evaluate(() => document.fonts.check('11px "Platewise Sans"')));
    // Both style sheets apply, and the policy refused nothing.
    assert.equal(await page.$eval('.code-cell', (cell) => getComputedStyle(cell).backgroundColor),
                 'rgb(255, 224, 192)');
    assert.deepEqual(await page.evaluate(() => window.refused), []);
}

// Records what the page's policy refuses, from before the page's first line.
async function recordRefusals(page) {
    await page.evaluateOnNewDocument(() => {
        window.refused = [];
        document.addEventListener('securitypolicyviolation',
                                  (event) => window.refused.push(`${event.violatedDirective} ${event.blockedURI}`));
    });
}

test('loaded once, the page works with its server gone and the network off', async () => {
    const page = await chromium.browser.newPage();
    page.on('pageerror', (error) => chromium.errors.push(error.message));
    await recordRefusals(page);
    await page.goto(chromium.server.url);
    await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
            await new Promise((resolve) =>
                navigator.serviceWorker.addEventListener('controllerchange', resolve));
        }
    });
    await chromium.server.close();
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector('html[data-ready]');
    await looksUpAndShowsPhotographs(page);
    assert.deepEqual(chromium.errors, []);
});

test('the single file works opened from disk, asking for nothing', async () => {
    const page = await chromium.browser.newPage();
    const requested = [];
    page.on('request', (request) => requested.push(request.url()));
    page.on('pageerror', (error) => chromium.errors.push(error.message));
    await recordRefusals(page);
    await page.goto(pathToFileURL(singleFile).href);
    await page.waitForSelector('html[data-ready]');
    await looksUpAndShowsPhotographs(page);
    assert.deepEqual(requested.filter((url) => !url.startsWith('data:') &&
                                               url !== pathToFileURL(singleFile).href), []);
    assert.deepEqual(chromium.errors, []);
});
