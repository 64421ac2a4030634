// axe-core finds nothing against WCAG 2.0 A and AA, WCAG 2.1 AA and its best practices, on a
// desktop and on a phone, with both in-page windows open and results in both frames.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import {createRequire} from 'node:module';
import {after, before, test} from 'node:test';
import {chooseMenu, desktop, lookUp, modelBox, modelButton, phone, startBrowser, vinBox,
        vinButton} from './page.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

let chromium;
before(async () => {
    chromium = await startBrowser();
});
after(() => chromium.stop());

for (const [size, viewport] of [['desktop', desktop], ['phone', phone]]) {
    test(`no violations on a ${size}, both windows open`, async () => {
        const page = await chromium.open(viewport);
        await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
        await lookUp(page, modelBox, modelButton, 'KRLGZ32JASU');
        await chooseMenu(page, 'Help', 'DataPlateLocation');
        await chooseMenu(page, 'About');
        // Evaluated through the DevTools protocol, axe runs past the page's own policy.
        await page.evaluate(fs.readFileSync(axeSource, 'utf8'));
        const results = await page.evaluate(() => axe.run(document, {
            runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21aa', 'best-practice']},
        }));
        const violations = results.violations.map((v) =>
            `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
        assert.deepEqual(violations, []);
        assert.ok(results.passes.length > 20, 'axe checked the page');
    });
}
