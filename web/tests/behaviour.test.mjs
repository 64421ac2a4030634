// The page as a person uses it: the menu bar by mouse and keyboard, one in-page window of each
// kind brought to the front, Exit putting the page back as it opened, the tab order, the
// announcement after a lookup, and the web address opening in a new tab.
import assert from 'node:assert/strict';
import {after, before, beforeEach, describe, test} from 'node:test';
import {chooseMenu, focusedId, frameRows, lookUp, modelBox, modelButton, startBrowser, vinBox,
        vinButton, vinFrame} from './page.mjs';

let chromium;
let page;
before(async () => {
    chromium = await startBrowser();
});
beforeEach(async () => {
    page = await chromium.open();
});
after(() => chromium.stop());

const isOpen = (id) => page.$eval(`#${id}`, (w) => !w.hidden);
const zIndex = (id) => page.$eval(`#${id}`, (w) => Number(getComputedStyle(w).zIndex));
const openMenus = () => page.$$eval('[role="menu"]:not([hidden])', (menus) => menus.map((m) => m.id));

describe('menu bar', () => {
    test('About opens the About window, in front, with the focus on its web address', async () => {
        await chooseMenu(page, 'About');
        assert.ok(await isOpen('Form2'));
        assert.equal(await focusedId(page), 'Form2-Label4');
        assert.equal(await page.$$eval('.secondary-window:not([hidden])', (w) => w.length), 1);
    });

    test('both identification entries show the one data plate window, brought to the front', async () => {
        await chooseMenu(page, 'Help', 'DataPlateLocation');
        await chooseMenu(page, 'About');
        assert.ok(await zIndex('Form2') > await zIndex('Form3'));
        await chooseMenu(page, 'Help', 'VINMode');
        assert.ok(await zIndex('Form3') > await zIndex('Form2'));
        assert.equal(await page.$$eval('[role="dialog"]:not([hidden])', (w) => w.length), 2);
        // The first tab stop of the data plate window is the close-up photograph.
        assert.equal(await focusedId(page), 'Form3-Picture1');
    });

    test('a window closed by its close button opens again at its first place', async () => {
        await chooseMenu(page, 'About');
        const first = await page.$eval('#Form2', (w) => w.getBoundingClientRect().toJSON());
        const title = await page.$('#Form2 .title-bar');
        const box = await title.boundingBox();
        await page.mouse.move(box.x + 40, box.y + 10);
        await page.mouse.down();
        await page.mouse.move(box.x + 140, box.y + 60, {steps: 4});
        await page.mouse.up();
        assert.notDeepEqual(await page.$eval('#Form2', (w) => w.getBoundingClientRect().toJSON()), first);
        await page.click('#Form2 .close-button');
        assert.ok(!await isOpen('Form2'));
        await chooseMenu(page, 'About');
        assert.deepEqual(await page.$eval('#Form2', (w) => w.getBoundingClientRect().toJSON()), first);
    });

    test('the keyboard opens menus and chooses entries by arrow keys and access keys', async () => {
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyH');
        await page.keyboard.up('Alt');
        assert.deepEqual(await openMenus(), ['Form1-menu-Help-items']);
        assert.equal(await focusedId(page), 'Form1-menu-DataPlateLocation');
        await page.keyboard.press('ArrowDown');
        assert.equal(await focusedId(page), 'Form1-menu-VINMode');
        await page.keyboard.press('ArrowLeft');
        assert.deepEqual(await openMenus(), ['Form1-menu-Exit1-items']);
        await page.keyboard.press('Escape');
        assert.deepEqual(await openMenus(), []);
        assert.equal(await focusedId(page), 'Form1-menu-Exit1');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Enter');
        await page.keyboard.press('v');
        assert.ok(await isOpen('Form3'));
        assert.deepEqual(await openMenus(), []);
    });

    test('Alt+A chooses About at once, without opening a menu', async () => {
        await page.keyboard.down('Alt');
        await page.keyboard.press('KeyA');
        await page.keyboard.up('Alt');
        assert.ok(await isOpen('Form2'));
        assert.deepEqual(await openMenus(), []);
    });

    test('Exit closes both windows and puts the page back as it opened', async () => {
        const designState = await frameRows(page, vinFrame);
        await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
        await lookUp(page, modelBox, modelButton, 'KRLGZ32JASU');
        await chooseMenu(page, 'About');
        await chooseMenu(page, 'Help', 'DataPlateLocation');
        await chooseMenu(page, 'Exit1', 'Exit');
        assert.ok(!await isOpen('Form2'));
        assert.ok(!await isOpen('Form3'));
        assert.deepEqual(await frameRows(page, vinFrame), designState);
        assert.deepEqual(await page.$$eval('.code-cell', (cells) => cells.filter((c) => c.textContent).length), 0);
        assert.equal(await page.$eval('#Form1-Label39', (l) => l.textContent), 'Transmission Type :');
        assert.deepEqual(await page.$$eval('.text-box', (boxes) => boxes.map((b) => b.value)), ['', '']);
        assert.equal(await focusedId(page), 'Form1-Text1');
    });
});

test('the main window opens with the focus in the VIN box, and Tab goes VIN box, VIN button, model button, model box', async () => {
    assert.equal(await focusedId(page), 'Form1-Text1');
    const order = [];
    for (let i = 0; i < 3; i++) {
        await page.keyboard.press('Tab');
        order.push(await focusedId(page));
    }
    assert.deepEqual(order, ['Form1-Command2', 'Form1-Command1', 'Form1-Text2']);
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await focusedId(page), 'Form1-Command1');
});

test('Enter and Space press a focused button; Enter in a box presses nothing', async () => {
    await page.type(vinBox, 'JN1RZ24S0LX000001');
    await page.keyboard.press('Enter');
    assert.equal((await frameRows(page, vinFrame))[0].cell, '');
    await page.focus(vinButton);
    await page.keyboard.press('Space');
    assert.equal((await frameRows(page, vinFrame))[0].cell, 'JN1');
    await lookUp(page, vinBox, vinButton, '');
    await page.focus(vinButton);
    await page.keyboard.press('Enter');
    assert.equal((await frameRows(page, vinFrame))[0].cell, '');
});

test('after a lookup, the polite live region announces the decoded lines of that frame', async () => {
    assert.equal(await page.$eval('#announcements', (r) => r.getAttribute('aria-live')), 'polite');
    await lookUp(page, modelBox, modelButton, 'KRLGZ32JASU');
    await page.waitForFunction(() => document.getElementById('announcements').childElementCount > 0);
    assert.deepEqual(await page.$$eval('#announcements p', (lines) => lines.map((l) => l.textContent)),
                     ['Roof : T-Bar Roof', 'Engine : VG30DE', 'Drive : Left Hand Drive', 'Seats : 2+2',
                      'Trim : Cloth', 'Transmission Type : Automatic', 'Engine Type : Twin Turbo',
                      'Country : Non-California, USA']);
});

// A copy as Ctrl+C starts it, on the focused element; what it put on the clipboard, and
// whether the page took it over from the browser.
const copyFrom = (selector) => page.$eval(selector, (element) => {
    element.focus();
    const clipboardData = new DataTransfer();
    const event = new ClipboardEvent('copy', {clipboardData, bubbles: true, cancelable: true});
    element.dispatchEvent(event);
    return {text: clipboardData.getData('text/plain'), taken: event.defaultPrevented};
});

test('copy with nothing selected copies the result of the focused area\'s frame', async () => {
    await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
    await lookUp(page, modelBox, modelButton, 'KRLGZ32JASU');
    const vinResult = 'VIN JN1RZ24S0LX000001\nManufacturer : Nissan Passenger Vehicle\n' +
        'Engine Type : VG30DE\nVehicle Line : Nissan 300ZX\nModel Change : Z32\n' +
        'Body Type : 2 Seater\nRestraint System : Standard\nCheck Digit : 0\n' +
        'Model Year : 1990\nManufacturer Plant : Hiratsuka\nVehicle Serial Number : 000001\n';
    const modelResult = 'Model number KRLGZ32JASU\nRoof : T-Bar Roof\nEngine : VG30DE\n' +
        'Drive : Left Hand Drive\nSeats : 2+2\nTrim : Cloth\nTransmission Type : Automatic\n' +
        'Engine Type : Twin Turbo\nCountry : Non-California, USA\n';
    for (const [selector, text] of [[vinBox, vinResult], [vinButton, vinResult],
                                    [modelBox, modelResult], [modelButton, modelResult]])
        assert.deepEqual(await copyFrom(selector), {text, taken: true}, selector);

    // Text selected in a box is copied by the browser, as always.
    await page.$eval(vinBox, (box) => box.setSelectionRange(0, 3));
    assert.deepEqual(await copyFrom(vinBox), {text: '', taken: false});
    // Outside the two areas, copy is the browser's own.
    await chooseMenu(page, 'About');
    assert.deepEqual(await copyFrom('#Form2-Label4'), {text: '', taken: false});
});

test('the web address opens the program\'s address in a new tab, once per press', async () => {
    await chooseMenu(page, 'About');
    const website = await page.$eval('#Form2-Label4', (link) => link.textContent);
    const opened = [];
    const listener = (target) => opened.push(target.url());
    chromium.browser.on('targetcreated', listener);
    await page.click('#Form2-Label4');
    await page.focus('#Form2-Label4');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Space');
    await new Promise((resolve) => setTimeout(resolve, 500));
    chromium.browser.off('targetcreated', listener);
    assert.deepEqual(opened, [website, website, website]);
    assert.ok(await isOpen('Form2'));
});

test('the page threw nothing', () => {
    assert.deepEqual(chromium.errors, []);
});
