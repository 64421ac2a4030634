// Draws the installable page's icons from the picture generator's desktop icon:
//   node render-icons.mjs <platewise.svg> <output folder> <size>...
// writes <output folder>/platewise-<size>.png, transparent where the icon is.
import fs from 'node:fs';
import path from 'node:path';
import {launchChromium} from './chromium.mjs';

const [svgFile, outDir, ...sizes] = process.argv.slice(2);
const svg = fs.readFileSync(svgFile, 'utf8');
fs.mkdirSync(outDir, {recursive: true});

const browser = await launchChromium();
try {
    const page = await browser.newPage();
    for (const size of sizes.map(Number)) {
        await page.setViewport({width: size, height: size, deviceScaleFactor: 1});
        const data = Buffer.from(svg).toString('base64');
        await page.setContent(
            `<body style="margin:0"><img style="display:block;width:${size}px;height:${size}px" ` +
            `src="data:image/svg+xml;base64,${data}"></body>`);
        await page.waitForFunction(() => document.images[0].complete);
        await page.screenshot({path: path.join(outDir, `platewise-${size}.png`), omitBackground: true});
    }
} finally {
    await browser.close();
}
