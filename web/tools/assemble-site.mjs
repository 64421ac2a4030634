// Puts the page together from what the build made:
//   build-web/site/          the page as served: document, style sheets, script, module,
//                            fonts, icons, photographs, manifest, and a service worker whose
//                            cache name carries a hash of all the other files;
//   build-web/platewise.html the same page in one file, everything inlined, to be opened
//                            straight from disk.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import {parseArgs} from 'node:util';

const {values: arg} = parseArgs({
    options: Object.fromEntries(
        ['page', 'generated', 'module', 'fonts', 'icons', 'resources', 'site', 'single-file']
            .map((name) => [name, {type: 'string'}])),
});

// Where each file of the site comes from.
const sources = {
    'index.html': path.join(arg.generated, 'index.html'),
    'layout.css': path.join(arg.generated, 'layout.css'),
    'platewise.css': path.join(arg.page, 'platewise.css'),
    'platewise.js': path.join(arg.page, 'platewise.js'),
    'platewise.webmanifest': path.join(arg.page, 'platewise.webmanifest'),
    'platewise.wasm': arg.module,
    'fonts/PlatewiseSans-Regular.woff2': path.join(arg.fonts, 'PlatewiseSans-Regular.woff2'),
    'fonts/PlatewiseSans-Bold.woff2': path.join(arg.fonts, 'PlatewiseSans-Bold.woff2'),
    'icons/platewise-192.png': path.join(arg.icons, 'platewise-192.png'),
    'icons/platewise-512.png': path.join(arg.icons, 'platewise-512.png'),
};
for (const icon of ['japan_flag.ico', 'about.ico', 'data_plate.ico', 'globe.ico'])
    sources[`icons/${icon}`] = path.join(arg.resources, 'icons', icon);
for (const photo of ['engine_bay.jpg', 'data_plate.jpg'])
    sources[`photos/${photo}`] = path.join(arg.resources, 'photos', photo);

const contents = new Map();
for (const [name, source] of Object.entries(sources))
    contents.set(name, fs.readFileSync(source));

// The service worker: a cache named for this build, holding every file of the site.
const hash = crypto.createHash('sha256');
for (const name of [...contents.keys()].sort())
    hash.update(name).update('\0').update(contents.get(name)).update('\0');
const buildHash = hash.digest('hex').slice(0, 16);
const precached = ['./', ...[...contents.keys()].filter((name) => name !== 'index.html')];
contents.set('sw.js', Buffer.from(
    fs.readFileSync(path.join(arg.page, 'sw.js'), 'utf8')
        .replace('@BUILD_HASH@', buildHash)
        .replace('@FILES@', JSON.stringify(precached))));

fs.rmSync(arg.site, {recursive: true, force: true});
for (const [name, content] of contents) {
    const file = path.join(arg.site, name);
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file, content);
}

// The single file. Its script and style sheets are inline, so its policy allows exactly
// those by their hashes; everything else it shows is a data: address.
const types = {
    '.png': 'image/png', '.ico': 'image/x-icon', '.jpg': 'image/jpeg', '.woff2': 'font/woff2',
};
const dataAddress = (name) =>
    `data:${types[path.extname(name)]};base64,${contents.get(name).toString('base64')}`;
const inlineAddresses = (text) => text.replace(/url\(([^)]+)\)/g, (whole, name) =>
    contents.has(name) ? `url(${dataAddress(name)})` : whole);
const sha256 = (text) => `'sha256-${crypto.createHash('sha256').update(text).digest('base64')}'`;
const text = (name) => contents.get(name).toString('utf8');

let single = text('index.html');
const styles = [];
single = single.replace(/<link rel="stylesheet" href="([^"]+)">/g, (whole, name) => {
    const style = inlineAddresses(text(name));
    styles.push(style);
    return `<style>${style}</style>`;
});
single = single.replace(/<link rel="(manifest|preload|apple-touch-icon)"[^>]*>\n/g, '');
single = single.replace(/ (src|href)="([^"]+)"/g, (whole, attribute, name) =>
    contents.has(name) && name in sources && types[path.extname(name)]
        ? ` ${attribute}="${dataAddress(name)}"` : whole);
const script = text('platewise.js');
single = single.replace('<script src="platewise.js" defer></script>\n', '');
single = single.replace('</body>',
    '<script type="application/octet-stream" id="platewise-module">' +
    contents.get('platewise.wasm').toString('base64') + '</script>\n' +
    `<script>${script}</script>\n</body>`);
const policy = ["default-src 'none'", `script-src ${sha256(script)} 'wasm-unsafe-eval'`,
                `style-src ${styles.map(sha256).join(' ')}`, 'img-src data:', 'font-src data:',
                "object-src 'none'", "base-uri 'none'", "form-action 'none'"].join('; ');
single = single.replace(/(http-equiv="Content-Security-Policy" content=")[^"]*"/, `$1${policy}"`);
fs.writeFileSync(arg['single-file'], single);

console.log(`site: ${arg.site} (cache platewise-${buildHash}); single file: ${arg['single-file']}`);
