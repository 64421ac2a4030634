// The page's policy is in force: a script put into the page does not run. The page asks for
// nothing beyond its own server, and keeps nothing but its service worker's cache.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {chooseMenu, lookUp, modelBox, modelButton, startBrowser, vinBox, vinButton} from './page.mjs';

let chromium;
let page;
const requested = [];
before(async () => {
    chromium = await startBrowser();
    page = await chromium.browser.newPage();
    page.on('request', (request) => requested.push(request.url()));
    await page.goto(chromium.server.url);
    await page.waitForSelector('html[data-ready]');
});
after(() => chromium.stop());

test('a script put into the page does not run, and the policy says why', async () => {
    const outcome = await page.evaluate(() => new Promise((resolve) => {
        document.addEventListener('securitypolicyviolation',
                                  (event) => resolve({ran: 'injected' in window, blocked: event.violatedDirective}));
        const script = document.createElement('script');
        script.textContent = 'window.injected = true;';
        document.body.append(script);
        setTimeout(() => resolve({ran: 'injected' in window, blocked: null}), 2000);
    }));
    assert.deepEqual(outcome, {ran: false, blocked: 'script-src-elem'});
});

test('nothing is asked of any server but the page\'s own', async () => {
    await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
    await lookUp(page, modelBox, modelButton, 'KRLGZ32JASU');
    await chooseMenu(page, 'About');
    await chooseMenu(page, 'Help', 'DataPlateLocation');
    await page.waitForFunction(() => [...document.images].every((image) => image.complete));
    assert.ok(requested.length > 5);
    assert.deepEqual(requested.filter((url) => !url.startsWith(chromium.server.url)), []);
});

test('the page keeps no cookie and no storage but its service worker\'s cache', async () => {
    await page.waitForFunction(async () => (await caches.keys()).length > 0);
    const kept = await page.evaluate(async () => ({
        cookie: document.cookie,
        local: localStorage.length,
        session: sessionStorage.length,
        databases: (await indexedDB.databases()).length,
        caches: await caches.keys(),
    }));
    assert.equal(kept.cookie, '');
    assert.equal(kept.local, 0);
    assert.equal(kept.session, 0);
    assert.equal(kept.databases, 0);
    assert.equal(kept.caches.length, 1);
    assert.match(kept.caches[0], /^platewise-[0-9a-f]{16}$/);
});
