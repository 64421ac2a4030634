// Reads the page's windows back as the browser shows them, for the shown-window text that
// every frontend writes: each window's title, client size and role, its menu bar, and each
// control's kind, name, box from the client area's top-left corner, caption, place in the
// order Tab reaches it, and what the browser tells screen readers (Chromium's accessibility
// tree, through the DevTools protocol).
import fs from 'node:fs';

// Chromium's roles, and the name each has in the shown-window text.
const roleNames = {
    main: 'window', dialog: 'dialog', textbox: 'editable_text', button: 'push_button',
    group: 'grouping', image: 'graphic', img: 'graphic', link: 'link', definition: 'static_text',
    generic: 'static_text', StaticText: 'static_text', LabelText: 'static_text',
};

// The kinds of control, by the class the page draws each kind with.
const kindClasses = {
    'label': 'label', 'code-cell': 'code_cell', 'description-line': 'description_line',
    'legend-marker': 'legend_marker', 'text-box': 'text_box', 'command-button': 'command_button',
    'frame': 'frame', 'picture': 'picture', 'link': 'link',
};

async function accessible(cdp, elementId) {
    const {root} = await cdp.send('DOM.getDocument', {depth: 0});
    const {nodeId} = await cdp.send('DOM.querySelector', {nodeId: root.nodeId, selector: `#${elementId}`});
    const {nodes} = await cdp.send('Accessibility.getPartialAXTree', {nodeId, fetchRelatives: false});
    const node = nodes[0] || {};
    return {
        role: node.ignored ? 'generic' : node.role?.value,
        name: node.name?.value ?? '',
        description: node.description?.value ?? '',
    };
}

// The ids of the window's controls in the order that Tab reaches them, starting before the
// first one.
async function tabOrder(page, windowId) {
    await page.evaluate((id) => {
        const window = document.getElementById(id);
        const start = window.querySelector('.title-bar');
        start.tabIndex = -1;
        start.focus();
    }, windowId);
    const order = [];
    for (let i = 0; i < 100; i++) {
        await page.keyboard.press('Tab');
        const focused = await page.evaluate((id) => {
            const element = document.activeElement;
            const inside = element && element.closest(`#${id} .client-area`);
            return inside ? element.id : null;
        }, windowId);
        if (focused === null) {
            if (order.length)
                break;
            continue;
        }
        if (order.includes(focused))
            break;
        order.push(focused);
    }
    await page.evaluate((id) => document.querySelector(`#${id} .title-bar`).removeAttribute('tabindex'),
                        windowId);
    return order;
}

// The records that the page module's formatter reads (web/shown_window_record.hpp).
export async function readWindowRecords(page, windowId) {
    const cdp = await page.createCDPSession();
    await cdp.send('DOM.enable');
    await cdp.send('Accessibility.enable');
    const windowAccessible = await accessible(cdp, windowId);
    const head = await page.evaluate((id) => {
        const window = document.getElementById(id);
        const client = window.querySelector('.client-area').getBoundingClientRect();
        const caption = (entry) => {
            if (entry.getAttribute('role') === 'separator')
                return '-';
            const key = entry.querySelector('.access-key');
            return [...entry.childNodes].map((node) =>
                node === key ? `&${node.textContent}` : node.textContent).join('');
        };
        const menu = [];
        const prefix = `${id}-menu-`;
        for (const title of window.querySelectorAll('[role="menubar"] > .menu-title')) {
            const entry = title.querySelector('.menu-entry');
            menu.push([0, entry.id.slice(prefix.length), caption(entry)]);
            for (const item of title.querySelectorAll('[role="menu"] > *'))
                menu.push([1, item.id.slice(prefix.length), caption(item)]);
        }
        return {
            title: window.querySelector('.title').textContent,
            width: Math.round(client.width), height: Math.round(client.height), menu,
        };
    }, windowId);

    const tabs = await tabOrder(page, windowId);
    const controls = [];
    for (const handle of await page.$$(`#${windowId} .client-area .control`)) {
        const shown = await handle.evaluate((element, id) => {
            const client = document.querySelector(`#${id} .client-area`).getBoundingClientRect();
            const box = element.getBoundingClientRect();
            const kindClass = [...element.classList].find((c) => c !== 'control');
            let caption = element.textContent;
            if (element.tagName === 'INPUT')
                caption = element.value;
            else if (element.tagName === 'FIELDSET')
                caption = element.querySelector('legend').textContent;
            else if (element.tagName === 'IMG')
                caption = '';
            // Chromium collapses the runs of blanks in a name it computes from a label ("VIN  (Example"
            // is told as "VIN (Example"), as screen readers read them anyway; the name the page
            // gives a labelled box is its label's text as written.
            const label = element.labels?.[0];
            return {
                kindClass, id: element.id, caption, label: label ? label.textContent : null,
                box: [box.left - client.left, box.top - client.top, box.width, box.height]
                    .map(Math.round),
            };
        }, windowId);
        const a11y = await accessible(cdp, shown.id);
        const role = roleNames[a11y.role] ?? a11y.role;
        controls.push({
            kind: kindClasses[shown.kindClass] ?? shown.kindClass,
            name: shown.id.slice(windowId.length + 1),
            box: shown.box,
            caption: shown.caption,
            tab: tabs.indexOf(shown.id) + 1,
            role,
            accessibleName: shown.label ?? (a11y.name || (role === 'static_text' ? shown.caption : '')),
            description: a11y.description,
        });
    }
    await cdp.detach();

    const unit = '\x1f';
    const records = [['window', windowId, head.title, head.width, head.height,
                      roleNames[windowAccessible.role] ?? windowAccessible.role].join(unit)];
    for (const [level, name, caption] of head.menu)
        records.push(['menu', level, name, caption].join(unit));
    return {records, controls, unit};
}

// The controls in the order the description lists them: the order of the expected text.
export function inDescribedOrder(controls, expectedText, windowId) {
    const section = expectedText.split(/^(?=window )/m).find((w) => w.startsWith(`window ${windowId} `));
    const names = [...(section ?? '').matchAll(/^  \S+ (\S+) box /gm)].map((m) => m[1]);
    const place = (c) => (names.includes(c.name) ? names.indexOf(c.name) : names.length);
    return [...controls].sort((a, b) => place(a) - place(b));
}

// The page module, loaded in Node for its shown-window formatter.
export async function pageModuleFormatter(moduleFile) {
    const noop = () => 0;
    const {instance} = await WebAssembly.instantiate(fs.readFileSync(moduleFile), {
        page: {read_entry_box: noop, open_web_address: noop, show_secondary_window: noop,
               close_secondary_window: noop, close_main_window: noop},
        env: {emscripten_notify_memory_growth: noop},
        wasi_snapshot_preview1: {proc_exit: noop},
    });
    const module = instance.exports;
    module._initialize();
    return (records) => {
        const bytes = Buffer.from(records, 'utf8');
        const input = module.input_buffer(bytes.length);
        new Uint8Array(module.memory.buffer, input, bytes.length).set(bytes);
        const output = module.format_shown_window();
        const memory = new Uint8Array(module.memory.buffer);
        let end = output;
        while (memory[end] !== 0)
            end++;
        return Buffer.from(memory.subarray(output, end)).toString('utf8');
    };
}

// The module of expected texts, from the descriptions: `call(name, input)` runs one of its
// exports, after handing it `input` if given, and returns the text it writes.
async function expectedModule(moduleFile) {
    const {instance} = await WebAssembly.instantiate(fs.readFileSync(moduleFile), {
        wasi_snapshot_preview1: {proc_exit: () => {}},
        env: {emscripten_notify_memory_growth: () => {}},
    });
    const module = instance.exports;
    module._initialize();
    return (name, input) => {
        if (input !== undefined) {
            const bytes = Buffer.from(input, 'utf8');
            const start = module.input_buffer(bytes.length);
            new Uint8Array(module.memory.buffer, start, bytes.length).set(bytes);
        }
        const start = module[name]();
        const memory = new Uint8Array(module.memory.buffer);
        let end = start;
        while (memory[end] !== 0)
            end++;
        return Buffer.from(memory.subarray(start, end)).toString('utf8');
    };
}

// The expected text of every window, from the descriptions.
export async function expectedShownWindows(moduleFile) {
    return (await expectedModule(moduleFile))('expected_shown_windows');
}

// The records the module of expected texts writes, each a list of fields.
const records = (text) => text.split('\x1e').slice(0, -1).map((r) => r.split('\x1f'));

// Types each pair of the compared lookups into the main window's entry boxes, presses the VIN
// button and then the model button, and reads the caption each result control shows. Returns
// the lookup results in the shown-window text, and the text the lookups should give.
export async function readLookupResults(page, moduleFile) {
    const call = await expectedModule(moduleFile);
    const [[windowId, vinBox, vinButton, modelBox, modelButton, ...results], ...pairs] =
        records(call('compared_lookups'));
    const id = (name) => `${windowId}-${name}`;
    const shown = [];
    for (const [vin, modelNumber] of pairs) {
        const captions = await page.evaluate((ids, typed) => {
            const element = (name) => document.getElementById(name);
            for (const [box, text] of [[ids.vinBox, typed[0]], [ids.modelBox, typed[1]]]) {
                element(box).value = text;
                element(box).dispatchEvent(new Event('input', {bubbles: true}));
            }
            element(ids.vinButton).click();
            element(ids.modelButton).click();
            return ids.results.map((name) => element(name).textContent);
        }, {vinBox: id(vinBox), vinButton: id(vinButton), modelBox: id(modelBox),
            modelButton: id(modelButton), results: results.map(id)}, [vin, modelNumber]);
        shown.push([vin, modelNumber, ...captions].join('\x1f'));
    }
    return {
        shown: call('format_lookup_results', shown.map((r) => `${r}\x1e`).join('')),
        expected: call('expected_lookup_results'),
    };
}
