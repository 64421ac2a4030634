// The page's behaviour: it routes the controls and the menu bar to the commands of the
// WebAssembly module (the lookups and menu commands of the programs, compiled from the same
// sources), shows the result rows the module holds, and opens and closes the in-page windows.
// It decodes nothing itself, and shows typed text only as text.
'use strict';

(() => {
    const decoder = new TextDecoder();
    let exports = null;

    const entryBoxes = new Map();   // entry box number -> <input>
    const resultRows = [];          // {frame, row, cell, line}
    const secondaryWindows = new Map(); // window kind -> <section>
    const openers = new WeakMap();      // in-page window -> what had the focus when it opened
    const mainWindow = document.querySelector('.main-window');
    const announcements = document.getElementById('announcements');
    let frontmost = 10;

    for (const box of document.querySelectorAll('[data-entry-box]'))
        entryBoxes.set(Number(box.dataset.entryBox), box);
    for (const cell of document.querySelectorAll('.code-cell[data-result-row]')) {
        const frame = Number(cell.dataset.resultFrame);
        const row = Number(cell.dataset.resultRow);
        const line = document.querySelector(
            `.description-line[data-result-frame="${frame}"][data-result-row="${row}"]`);
        resultRows.push({frame, row, cell, line});
    }
    for (const inPage of document.querySelectorAll('[data-secondary-window]'))
        secondaryWindows.set(Number(inPage.dataset.secondaryWindow), inPage);

    // Text of the module's memory: NUL-terminated, or of a given length.
    function moduleText(pointer, length) {
        const bytes = new Uint8Array(exports.memory.buffer);
        let end = pointer;
        if (length === undefined) {
            while (bytes[end] !== 0)
                end++;
        } else {
            end = pointer + length;
        }
        return decoder.decode(bytes.subarray(pointer, end));
    }

    function firstTabStop(container) {
        return container.querySelector(
            '.client-area input, .client-area button, .client-area a[href], .client-area [tabindex="0"]');
    }

    // Shows the module's result rows in their elements.
    function showResultRows() {
        for (const {frame, row, cell, line} of resultRows) {
            const cellText = moduleText(exports.code_cell_text(frame, row));
            const lineText = moduleText(exports.description_line(frame, row));
            if (cell.textContent !== cellText)
                cell.textContent = cellText;
            if (line.textContent !== lineText)
                line.textContent = lineText;
        }
    }

    // Tells screen readers the lines of the frame that a lookup has just written.
    function announce(frame) {
        announcements.replaceChildren();
        if (frame < 0)
            return;
        // A new text a moment later, so that the same lines are announced again.
        setTimeout(() => {
            for (const {frame: f, line} of resultRows) {
                if (f !== frame)
                    continue;
                const p = document.createElement('p');
                p.textContent = line.textContent;
                announcements.append(p);
            }
        }, 50);
    }

    function bringToFront(inPage) {
        inPage.style.zIndex = String(++frontmost);
    }

    function showSecondaryWindow(kind) {
        const inPage = secondaryWindows.get(kind);
        if (inPage.hidden) {
            // Built anew: at its first place, with nothing kept of its last opening.
            inPage.style.removeProperty('left');
            inPage.style.removeProperty('top');
            openers.set(inPage, document.activeElement);
            inPage.hidden = false;
        }
        bringToFront(inPage);
        (firstTabStop(inPage) || inPage.querySelector('.close-button')).focus();
    }

    function closeSecondaryWindow(kind) {
        const inPage = secondaryWindows.get(kind);
        if (inPage.hidden)
            return;
        const hadFocus = inPage.contains(document.activeElement);
        inPage.hidden = true;
        if (hadFocus) {
            // The focus goes back where it was, if that is still to be seen.
            const opener = openers.get(inPage);
            const back = opener && opener.isConnected && !opener.closest('[hidden]')
                ? opener : firstTabStop(mainWindow);
            back.focus();
        }
    }

    // A page cannot end its tab: "Exit" puts it back as it opened.
    function closeMainWindow() {
        for (const box of entryBoxes.values())
            box.value = '';
        showResultRows();
        announcements.replaceChildren();
        closeMenus();
        window.scrollTo(0, 0);
        firstTabStop(mainWindow).focus();
    }

    const imports = {
        page: {
            read_entry_box(box, units, maxUnits) {
                const text = entryBoxes.get(box).value;
                const count = Math.min(text.length, maxUnits);
                const view = new Uint16Array(exports.memory.buffer, units, count);
                for (let i = 0; i < count; i++)
                    view[i] = text.charCodeAt(i);
                return count;
            },
            open_web_address(address, length) {
                window.open(moduleText(address, length), '_blank', 'noopener,noreferrer');
            },
            show_secondary_window: showSecondaryWindow,
            close_secondary_window: closeSecondaryWindow,
            close_main_window: closeMainWindow,
        },
        env: {
            // Every view of the module's memory is made afresh when it is used.
            emscripten_notify_memory_growth() {},
        },
        wasi_snapshot_preview1: {
            proc_exit(code) {
                throw new Error(`Platewise stopped (${code})`);
            },
        },
    };

    async function instantiate() {
        const embedded = document.getElementById('platewise-module');
        if (embedded) {
            const bytes = Uint8Array.from(atob(embedded.textContent.trim()), (c) => c.charCodeAt(0));
            return WebAssembly.instantiate(bytes, imports);
        }
        const response = await fetch('platewise.wasm');
        if (response.headers.get('Content-Type') === 'application/wasm')
            return WebAssembly.instantiateStreaming(response, imports);
        // A server that does not say what the file is.
        return WebAssembly.instantiate(await response.arrayBuffer(), imports);
    }

    const ready = instantiate().then(({instance}) => {
        exports = instance.exports;
        exports._initialize();
        document.documentElement.dataset.ready = '';
        return exports;
    });

    function whenReady(action) {
        if (exports)
            action();
        else
            ready.then(action);
    }

    // Controls

    for (const control of document.querySelectorAll('[data-command]')) {
        const command = Number(control.dataset.command);
        control.addEventListener('click', (event) => {
            event.preventDefault();
            whenReady(() => {
                exports.run_control_command(command);
                showResultRows();
                announce(exports.last_written_frame());
            });
        });
        // Space opens the web address as Enter does.
        if (control.tagName === 'A') {
            control.addEventListener('keydown', (event) => {
                if (event.key === ' ') {
                    event.preventDefault();
                    control.click();
                }
            });
        }
    }

    // Copy (Ctrl+C, or the browser's Copy) with nothing selected copies the result of the frame
    // whose area has the focus: its entry box, its button, or the frame itself.
    document.addEventListener('copy', (event) => {
        const focused = document.activeElement;
        const area = focused && focused.closest('[data-copy-command]');
        if (!area || !exports || !event.clipboardData)
            return;
        const selected = focused.tagName === 'INPUT'
            ? focused.selectionStart !== focused.selectionEnd
            : !document.getSelection().isCollapsed;
        if (selected)
            return;
        const text = moduleText(exports.copied_text(Number(area.dataset.copyCommand)));
        if (!text)
            return;
        event.clipboardData.setData('text/plain', text);
        event.preventDefault();
    });

    // In-page windows

    for (const [kind, inPage] of secondaryWindows) {
        inPage.querySelector('.close-button').addEventListener('click', () => closeSecondaryWindow(kind));
        inPage.addEventListener('pointerdown', () => bringToFront(inPage));
        inPage.addEventListener('focusin', () => bringToFront(inPage));
        const titleBar = inPage.querySelector('.title-bar');
        titleBar.addEventListener('pointerdown', (event) => {
            if (event.target.closest('button') || !matchMedia('(width >= 880px)').matches)
                return;
            const startX = event.clientX - inPage.offsetLeft;
            const startY = event.clientY - inPage.offsetTop;
            titleBar.setPointerCapture(event.pointerId);
            const move = (e) => {
                inPage.style.left = `${Math.max(0, e.clientX - startX)}px`;
                inPage.style.top = `${Math.max(0, e.clientY - startY)}px`;
            };
            const stop = () => {
                titleBar.removeEventListener('pointermove', move);
                titleBar.removeEventListener('pointerup', stop);
            };
            titleBar.addEventListener('pointermove', move);
            titleBar.addEventListener('pointerup', stop);
        });
    }

    // The menu bar: Left and Right move along the bar, Down, Enter and Space open a menu, Up and
    // Down move in it, Escape closes it; a letter chooses the entry whose access key it is, on
    // the bar or in the open menu, and Alt with a letter does so from anywhere.

    const menuBar = document.querySelector('[role="menubar"]');
    const titles = [...menuBar.querySelectorAll(':scope > .menu-title > .menu-entry')];
    titles[0].tabIndex = 0;

    const menuOf = (title) => title.nextElementSibling;
    const itemsOf = (menu) => [...menu.querySelectorAll('.menu-entry')];

    function closeMenus() {
        for (const title of titles) {
            if (title.getAttribute('aria-expanded') === 'true') {
                title.setAttribute('aria-expanded', 'false');
                menuOf(title).hidden = true;
            }
        }
    }

    function focusTitle(title) {
        for (const t of titles)
            t.tabIndex = t === title ? 0 : -1;
        title.focus();
    }

    function openMenu(title, focusLast = false) {
        closeMenus();
        focusTitle(title);
        if (!title.hasAttribute('aria-haspopup'))
            return;
        title.setAttribute('aria-expanded', 'true');
        const menu = menuOf(title);
        menu.hidden = false;
        const items = itemsOf(menu);
        items[focusLast ? items.length - 1 : 0].focus();
    }

    function choose(entry) {
        if (entry.hasAttribute('aria-haspopup')) {
            openMenu(entry);
            return;
        }
        closeMenus();
        if (entry.dataset.menuCommand !== undefined) {
            const command = Number(entry.dataset.menuCommand);
            whenReady(() => exports.run_menu_command(command));
        }
    }

    function titleOf(entry) {
        return entry.closest('.menu-title').firstElementChild;
    }

    function byAccessKey(entries, key) {
        return entries.find((entry) => entry.dataset.accessKey === key.toLowerCase());
    }

    menuBar.addEventListener('click', (event) => {
        const entry = event.target.closest('.menu-entry');
        if (!entry)
            return;
        if (entry.getAttribute('aria-expanded') === 'true') {
            closeMenus();
            return;
        }
        choose(entry);
    });

    menuBar.addEventListener('keydown', (event) => {
        const entry = event.target.closest('.menu-entry');
        if (!entry || event.altKey || event.ctrlKey || event.metaKey)
            return;
        const onBar = titles.includes(entry);
        const title = titleOf(entry);
        const at = titles.indexOf(title);
        const step = (by) => titles[(at + by + titles.length) % titles.length];
        const menuOpen = title.getAttribute('aria-expanded') === 'true';
        let handled = true;
        switch (event.key) {
        case 'ArrowRight':
        case 'ArrowLeft': {
            const next = step(event.key === 'ArrowRight' ? 1 : -1);
            if (!onBar && next.hasAttribute('aria-haspopup'))
                openMenu(next);
            else {
                closeMenus();
                focusTitle(next);
            }
            break;
        }
        case 'ArrowDown':
        case 'ArrowUp':
            if (onBar) {
                openMenu(entry, event.key === 'ArrowUp');
            } else {
                const items = itemsOf(menuOf(title));
                const i = items.indexOf(entry) + (event.key === 'ArrowDown' ? 1 : -1);
                items[(i + items.length) % items.length].focus();
            }
            break;
        case 'Home':
        case 'End': {
            const list = onBar ? titles : itemsOf(menuOf(title));
            const target = list[event.key === 'Home' ? 0 : list.length - 1];
            if (onBar)
                focusTitle(target);
            else
                target.focus();
            break;
        }
        case 'Enter':
        case ' ':
            choose(entry);
            break;
        case 'Escape':
            if (menuOpen) {
                closeMenus();
                focusTitle(title);
            } else {
                handled = false;
            }
            break;
        case 'Tab':
            closeMenus();
            handled = false;
            break;
        default: {
            const match = event.key.length === 1 &&
                          byAccessKey(onBar ? titles : itemsOf(menuOf(title)), event.key);
            if (match)
                choose(match);
            else
                handled = false;
        }
        }
        if (handled)
            event.preventDefault();
    });

    document.addEventListener('keydown', (event) => {
        if (!event.altKey || event.ctrlKey || event.metaKey || event.key.length !== 1)
            return;
        const title = byAccessKey(titles, event.key);
        if (title) {
            event.preventDefault();
            choose(title);
        }
    });

    document.addEventListener('pointerdown', (event) => {
        if (!menuBar.contains(event.target))
            closeMenus();
    });
    menuBar.addEventListener('focusout', (event) => {
        if (!menuBar.contains(event.relatedTarget))
            closeMenus();
    });

    // Offline: the service worker keeps the page's files, where the page is served.
    if ('serviceWorker' in navigator && location.protocol !== 'file:' &&
        !document.getElementById('platewise-module')) {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }

    // The window opens with the focus in its first tab stop.
    firstTabStop(mainWindow).focus();
})();
