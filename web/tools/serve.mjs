// A static file server for the built site on the loopback address, for the tests and the
// figures: a port of the system's choosing, the usual content types, nothing but GET.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
    '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
    '.woff2': 'font/woff2', '.png': 'image/png', '.ico': 'image/x-icon', '.jpg': 'image/jpeg',
    '.webmanifest': 'application/manifest+json',
};

// Serves the folder; resolves to {url, requests, close()} where requests lists every path
// asked. `headers` are sent with every file.
export function serveSite(siteFolder, headers = {}) {
    const root = path.resolve(siteFolder);
    const requests = [];
    const server = http.createServer((request, response) => {
        const url = new URL(request.url, 'http://127.0.0.1');
        requests.push(url.pathname);
        let file = path.join(root, decodeURIComponent(url.pathname));
        if (!file.startsWith(root) || request.method !== 'GET') {
            response.writeHead(404).end();
            return;
        }
        if (file.endsWith(path.sep))
            file = path.join(file, 'index.html');
        fs.readFile(file, (error, content) => {
            if (error) {
                response.writeHead(404).end();
                return;
            }
            response.writeHead(200, {
                'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                'Cache-Control': 'no-cache',
                ...headers,
            });
            response.end(content);
        });
    });
    return new Promise((resolve) => {
        server.listen(0, '127.0.0.1', () => resolve({
            url: `http://127.0.0.1:${server.address().port}/`,
            requests,
            close: () => new Promise((done) => {
                server.closeAllConnections();
                server.close(done);
            }),
        }));
    });
}
