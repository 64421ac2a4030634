// The page on a phone, 390 x 844 CSS pixels at 3 device pixels each: both lookups without a
// sideways scroll, controls large enough to touch, text no smaller than laid out, and the data
// plate window inside the screen with its photographs scaled to fit.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {chooseMenu, lookUp, modelBox, modelButton, phone, startBrowser, vinBox,
        vinButton} from './page.mjs';

let chromium;
let page;
before(async () => {
    chromium = await startBrowser();
    page = await chromium.open(phone);
});
after(() => chromium.stop());

const sidewaysScroll = () => page.evaluate(() =>
    document.documentElement.scrollWidth - document.documentElement.clientWidth);

test('both lookups with the longest results show without a sideways scroll', async () => {
    await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
    await lookUp(page, modelBox, modelButton, `KRLGZ32JASU${'W'.repeat(500)}`);
    assert.equal(await sidewaysScroll(), 0);
    // Every row lies inside the screen's width.
    const outside = await page.$$eval('.control', (controls) => controls
        .filter((c) => c.getBoundingClientRect().right > document.documentElement.clientWidth + 0.5)
        .map((c) => c.id));
    assert.deepEqual(outside, []);
});

test('the VIN half stands above the model half, each at most 430 px wide', async () => {
    const columns = await page.$$eval('.column', (cs) => cs.map((c) => c.getBoundingClientRect().toJSON()));
    assert.equal(columns.length, 2);
    assert.ok(columns[0].bottom <= columns[1].top);
    for (const column of columns)
        assert.ok(column.width <= 430);
});

test('each row\'s cell, line and star stand on one line, the rows one below the other', async () => {
    const layout = await page.$$eval('.frame', (frames) => frames.map((frame) => {
        const box = (e) => e.getBoundingClientRect();
        const rows = [...frame.querySelectorAll('.code-cell')].map((cell) => {
            const line = frame.querySelector(`.description-line[data-result-row="${cell.dataset.resultRow}"]`);
            return {top: box(cell).top, lineTop: box(line).top,
                    bottom: Math.max(box(cell).bottom, box(line).bottom)};
        });
        const stars = [...frame.querySelectorAll('.legend-marker')].map((star) => box(star));
        return {rows, stars};
    }));
    for (const {rows, stars} of layout) {
        for (const [i, row] of rows.entries()) {
            assert.equal(row.top, row.lineTop);
            if (i > 0)
                assert.ok(row.top >= rows[i - 1].bottom, `row ${i + 1} overlaps the row above`);
        }
        // A star beside a row shares its line with that row alone.
        for (const star of stars) {
            const beside = rows.filter((row) => star.top < row.bottom && row.top < star.bottom);
            assert.ok(beside.length <= 1);
        }
    }
});

test('entry boxes, buttons, menu titles and close buttons are at least 44 px high', async () => {
    await chooseMenu(page, 'About');
    const small = await page.$$eval('.text-box, .command-button, [role="menubar"] > .menu-title > .menu-entry, ' +
                                    '.secondary-window:not([hidden]) .close-button, .link',
                                    (controls) => controls.filter((c) => c.getBoundingClientRect().height < 44)
                                        .map((c) => c.id || c.className));
    assert.deepEqual(small, []);
    await page.click('#Form2 .close-button');
});

test('no text is smaller than at its laid-out size', async () => {
    // The laid-out size is the first size the style sheets give the control.
    const smaller = await page.$$eval('.main-window .control', (controls) => controls
        .filter((c) => {
            const rule = [...document.styleSheets].flatMap((s) => [...s.cssRules])
                .find((r) => r.selectorText === `#${c.id}` && r.style.fontSize.endsWith('px'));
            return rule && parseFloat(getComputedStyle(c).fontSize) < parseFloat(rule.style.fontSize);
        }).map((c) => c.id));
    assert.deepEqual(smaller, []);
});

test('the data plate window fits the screen, its photographs scaled to fit', async () => {
    await chooseMenu(page, 'Help', 'DataPlateLocation');
    const fits = await page.$eval('#Form3', (w) => {
        const box = w.getBoundingClientRect();
        return box.left >= 0 && box.right <= innerWidth;
    });
    assert.ok(fits);
    const pictures = await page.$$eval('#Form3 .picture', (ps) => ps.map((p) => ({
        right: p.getBoundingClientRect().right, ratio: p.clientWidth / p.clientHeight,
        natural: p.naturalWidth / p.naturalHeight,
    })));
    for (const picture of pictures) {
        assert.ok(picture.right <= 390);
        assert.ok(Math.abs(picture.ratio - picture.natural) < 0.05);
    }
    assert.equal(await sidewaysScroll(), 0);
});
