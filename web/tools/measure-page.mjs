// The page's figures, measured in one run:
//   node measure-page.mjs <site folder> [<Qt window benchmark>]
// - its weight: every file of the site gzipped (level 9), with and without the photographs;
// - one lookup in the page, from the click to the last line written: the median of 100 clicks
//   for each lookup, with the example text and with 1 MB of text in the box; and, given the Qt
//   program's window benchmark (build/bench/window_bench), the same lookups there and the
//   ratio of the two medians.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {launchChromium} from './chromium.mjs';
import {serveSite} from './serve.mjs';

const [site, qtBench] = process.argv.slice(2);

function files(folder) {
    return fs.readdirSync(folder, {withFileTypes: true}).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? files(file) : [file];
    });
}

let all = 0;
let withoutPhotographs = 0;
const weights = [];
for (const file of files(site)) {
    const gzipped = zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
    weights.push([path.relative(site, file), gzipped]);
    all += gzipped;
    if (!file.endsWith('.jpg'))
        withoutPhotographs += gzipped;
}
console.log('Page weight, gzipped:');
for (const [name, size] of weights.sort((a, b) => b[1] - a[1]))
    console.log(`  ${name.padEnd(36)} ${(size / 1024).toFixed(1).padStart(6)} KB`);
console.log(`  without the photographs: ${(withoutPhotographs / 1024).toFixed(1)} KB; ` +
            `with them: ${(all / 1024).toFixed(1)} KB`);

const megabyte = 1 << 20;
const lookups = [
    ['vin_lookup', 0, 1, 'JN1RZ24S0LX000001'],
    ['model_lookup', 1, 2, 'KRLGZ32JASU'],
];

// Isolated from other origins, the page gets a timer of 5 microseconds rather than 100.
const server = await serveSite(site, {'Cross-Origin-Opener-Policy': 'same-origin',
                                      'Cross-Origin-Embedder-Policy': 'require-corp'});
const browser = await launchChromium();
const pageMedians = {};
try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    await page.goto(server.url);
    await page.waitForSelector('html[data-ready]');
    if (!await page.evaluate(() => crossOriginIsolated))
        throw new Error('the page is not isolated: its timer is too coarse to measure a lookup');
    for (const [name, box, command, text] of lookups) {
        for (const size of [text.length, megabyte]) {
            pageMedians[`${name}/${size}`] = await page.evaluate((b, c, t, s) => {
                const input = document.querySelector(`[data-entry-box="${b}"]`);
                const button = document.querySelector(`[data-command="${c}"]`);
                input.value = t + 'X'.repeat(s - t.length);
                button.click();
                const times = [];
                for (let i = 0; i < 100; i++) {
                    const start = performance.now();
                    button.click();
                    times.push(performance.now() - start);
                }
                input.value = '';
                times.sort((x, y) => x - y);
                return times[50] * 1000;
            }, box, command, text, size);
        }
    }
} finally {
    await browser.close();
    await server.close();
}

let qtMedians = {};
if (qtBench) {
    const json = JSON.parse(execFileSync(qtBench, ['--benchmark_filter=lookup', '--benchmark_repetitions=1',
                                                   '--benchmark_min_time=0.2', '--benchmark_format=json'],
                                         {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}}));
    qtMedians = Object.fromEntries(json.benchmarks.map((b) =>
        [b.name.replace('/manual_time', ''), b.median_us]));
}

console.log('One lookup, click to last line written (median of 100 clicks):');
for (const [key, micros] of Object.entries(pageMedians)) {
    const qt = qtMedians[key];
    console.log(`  ${key.padEnd(22)} page ${micros.toFixed(0).padStart(6)} us` +
                (qt ? `   Qt ${qt.toFixed(0).padStart(6)} us   page/Qt ${(micros / qt).toFixed(2)}` : ''));
}
