// Both lookups in the page, end to end through the WebAssembly module: the worked examples,
// and short, long, empty, emoji, right-to-left and markup input, which is shown as text.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {frameRows, lookUp, modelBox, modelButton, modelFrame, startBrowser, vinBox, vinButton,
        vinFrame} from './page.mjs';

const vinBare = ['Manufacturer :', 'Engine Type :', 'Vehicle Line :', 'Model Change :',
                 'Body Type :', 'Restraint System :', 'Check Digit :', 'Model Year :',
                 'Manufacturer Plant :', 'Vehicle Serial Number :'];
const exampleVinLines = ['Manufacturer : Nissan Passenger Vehicle', 'Engine Type : VG30DE',
                         'Vehicle Line : Nissan 300ZX', 'Model Change : Z32', 'Body Type : 2 Seater',
                         'Restraint System : Standard', 'Check Digit : 0', 'Model Year : 1990',
                         'Manufacturer Plant : Hiratsuka', 'Vehicle Serial Number : 000001'];
const exampleVinCells = ['JN1', 'R', 'Z', '2', '4', 'S', '0', 'L', 'X', '000001'];
const exampleModelCells = ['K', 'R', 'L', 'G', 'J', 'A', 'S', 'U'];
const exampleModelLines = ['Roof : T-Bar Roof', 'Engine : VG30DE', 'Drive : Left Hand Drive',
                           'Seats : 2+2', 'Trim : Cloth', 'Transmission Type : Automatic',
                           'Engine Type : Twin Turbo', 'Country : Non-California, USA'];
const rows = (cells, lines) => cells.map((cell, i) => ({cell, line: lines[i]}));

let chromium;
let page;
before(async () => {
    chromium = await startBrowser();
    page = await chromium.open();
    page.on('dialog', (dialog) => {
        chromium.errors.push(`dialog: ${dialog.message()}`);
        dialog.dismiss();
    });
});
after(() => chromium.stop());

describe('VIN lookup', () => {
    const cases = [
        ['the example', 'JN1RZ24S0LX000001', rows(exampleVinCells, exampleVinLines)],
        ['the example in lower case', 'jn1rz24s0lx000001',
         rows(['jn1', 'r', 'z', '2', '4', 's', '0', 'l', 'x', '000001'], exampleVinLines)],
        ['empty', '', rows(Array(10).fill(''), vinBare)],
        ['five characters', 'JN1RZ',
         rows(['JN1', 'R', 'Z', ...Array(7).fill('')],
              [...exampleVinLines.slice(0, 3), ...vinBare.slice(3)])],
        ['a megabyte long', `JN1RZ24S0LX000001${'9'.repeat(1 << 20)}`,
         rows(exampleVinCells, exampleVinLines)],
        ['an emoji in the serial number', 'JN1RZ24S0LX0000\u{1F697}1',
         rows([...exampleVinCells.slice(0, 9), '0000\u{1F697}1'],
              [...exampleVinLines.slice(0, 9), 'Vehicle Serial Number : 0000\u{1F697}1'])],
        ['a right-to-left serial number', 'JN1RZ24S0LX\u05e9\u05dc\u05d5\u05dd12',
         rows([...exampleVinCells.slice(0, 9), '\u05e9\u05dc\u05d5\u05dd12'],
              [...exampleVinLines.slice(0, 9), 'Vehicle Serial Number : \u05e9\u05dc\u05d5\u05dd12'])],
    ];
    for (const [name, vin, expected] of cases) {
        test(name, async () => {
            await lookUp(page, vinBox, vinButton, vin);
            assert.deepEqual(await frameRows(page, vinFrame), expected);
        });
    }

    test('markup is shown as text and never runs', async () => {
        const images = await page.evaluate(() => document.images.length);
        await lookUp(page, vinBox, vinButton, '<img src=x onerror=alert(1)>');
        const shown = await frameRows(page, vinFrame);
        assert.deepEqual(shown.map((row) => row.cell),
                         ['<im', 'g', ' ', 's', 'r', 'c', '=', 'x', ' ', 'onerro']);
        assert.equal(shown[9].line, 'Vehicle Serial Number : onerro');
        assert.equal(await page.evaluate(() => document.images.length), images);
        assert.deepEqual(chromium.errors, []);
    });

    test('a second lookup leaves nothing of the first', async () => {
        await lookUp(page, vinBox, vinButton, 'JN1RZ24S0LX000001');
        await lookUp(page, vinBox, vinButton, 'JN1RZ');
        assert.deepEqual((await frameRows(page, vinFrame)).slice(3),
                         rows(Array(7).fill(''), vinBare.slice(3)));
    });
});

describe('model lookup', () => {
    const cases = [
        ['the example', 'KRLGZ32JASU', rows(exampleModelCells, exampleModelLines)],
        ['the example in lower case', 'krlgz32jasu', rows(exampleModelCells, exampleModelLines)],
        ['empty', '',
         rows(['', '', '', '', 'X', '', '', ''],
              ['Roof : Standard', 'Engine :', 'Drive :', 'Seats : 2 Seater', 'Trim : Leather',
               'Transmission Type : Manual', 'Engine Type : Non-Turbo', 'Country :'])],
        ['eight characters', 'RLZ32JSU',
         rows(['', 'R', 'L', '', 'J', '', 'S', 'U'],
              ['Roof : Standard', 'Engine : VG30DE', 'Drive : Left Hand Drive', 'Seats : 2 Seater',
               'Trim : Cloth', 'Transmission Type : Manual', 'Engine Type : Twin Turbo',
               'Country : Non-California, USA'])],
        ['a megabyte long', `KRLGZ32JASU${'Z'.repeat(1 << 20)}`,
         rows(exampleModelCells, exampleModelLines)],
    ];
    for (const [name, model, expected] of cases) {
        test(name, async () => {
            await lookUp(page, modelBox, modelButton, model);
            assert.deepEqual(await frameRows(page, modelFrame), expected);
        });
    }

    test('"a" at two places of the transmission window leaves the row undecoded', async () => {
        await lookUp(page, modelBox, modelButton, 'KRLGZ32AASU');
        assert.deepEqual((await frameRows(page, modelFrame))[5], {cell: '', line: 'Transmission :'});
    });

    test('markup is shown as text and never runs', async () => {
        const images = await page.evaluate(() => document.images.length);
        await lookUp(page, modelBox, modelButton, '<img src=x onerror=alert(1)>');
        assert.equal(await page.$$eval('.code-cell, .description-line',
                                       (elements) => elements.filter((e) => e.childElementCount).length), 0);
        assert.equal(await page.evaluate(() => document.images.length), images);
    });

    // A character that no rule reads decodes as any other such character, wherever it takes
    // one position: an emoji or a right-to-left letter is one character, as typed.
    for (const [name, odd] of [['an emoji', '\u{1F697}'], ['a right-to-left letter', '\u05e9']]) {
        test(`${name} takes the place of one character`, async () => {
            await lookUp(page, modelBox, modelButton, `KRLG${odd}32JASU`);
            const shown = await frameRows(page, modelFrame);
            await lookUp(page, modelBox, modelButton, 'KRLG#32JASU');
            assert.deepEqual(shown, await frameRows(page, modelFrame));
        });
    }
});

test('the page threw nothing and opened no dialog', () => {
    assert.deepEqual(chromium.errors, []);
});
