// What the page shows of its three windows at desktop size, read back from the browser and
// written in the shown-window text by the page module's own formatter: every control's kind,
// box, caption, tab order, role, accessible name and description, and the menu bar, against
// the window descriptions; then the results of the compared lookups. The text goes to
// build-web/shown-windows/web.txt, which the agreement test compares with the other
// frontends'.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {chooseMenu, siteFolder, startBrowser} from './page.mjs';
import {expectedShownWindows, inDescribedOrder, pageModuleFormatter, readLookupResults,
        readWindowRecords} from './read_windows.mjs';

const buildTree = path.dirname(siteFolder);
const expectedModule = process.env.PLATEWISE_EXPECTED_WINDOWS ||
                       path.join(buildTree, 'web', 'tests', 'expected_windows.wasm');
const output = process.env.PLATEWISE_SHOWN_WINDOWS ||
               path.join(buildTree, 'shown-windows', 'web.txt');

let chromium;
before(async () => {
    chromium = await startBrowser();
});
after(() => chromium.stop());

test('every window shows what its description says, at desktop size', async () => {
    const page = await chromium.open();
    await chooseMenu(page, 'About');
    await chooseMenu(page, 'Help', 'DataPlateLocation');
    let expected = await expectedShownWindows(expectedModule);
    const format = await pageModuleFormatter(path.join(siteFolder, 'platewise.wasm'));

    let shown = '';
    for (const windowId of ['Form1', 'Form2', 'Form3']) {
        const {records, controls, unit} = await readWindowRecords(page, windowId);
        for (const c of inDescribedOrder(controls, expected, windowId)) {
            records.push(['control', c.kind, c.name, ...c.box, c.caption, c.tab, c.role,
                          c.accessibleName, c.description].join(unit));
        }
        const text = format(records.map((r) => `${r}\x1e`).join(''));
        assert.notEqual(text, '', `the formatter refused the records of ${windowId}`);
        shown += text;
    }
    // Then the lookups of the compared typed texts, in a main window from its opening state.
    const lookups = await readLookupResults(await chromium.open(), expectedModule);
    shown += lookups.shown;
    expected += lookups.expected;
    fs.mkdirSync(path.dirname(output), {recursive: true});
    fs.writeFileSync(output, shown);
    assert.equal(shown, expected);
});

test('the formatter writes nothing for records that are malformed or name no window', async () => {
    const format = await pageModuleFormatter(path.join(siteFolder, 'platewise.wasm'));
    const window = ['window', 'Form2', 'About', '312', '206', 'dialog'].join('\x1f');
    const control = (...fields) => ['control', 'label', 'Label1', ...fields].join('\x1f');
    assert.notEqual(format(`${window}\x1e`), '');
    for (const records of [
        '',
        `${window.replace('Form2', 'Form9')}\x1e`,
        `${window.replace('312', '3x2')}\x1e`,
        `${window}\x1e${control('27', '27', '265', '16', 'caption', '0', 'static_text', 'name')}\x1e`,
        `${window}\x1e${control('27', '27', '265', '', 'caption', '0', 'static_text', 'name', '')}\x1e`,
        `${window}\x1e${['menu', 'one', 'Exit', '&Exit'].join('\x1f')}\x1e`,
        `${window}\x1e${['button', 'x'].join('\x1f')}\x1e`,
    ])
        assert.equal(format(records), '', JSON.stringify(records));
});
