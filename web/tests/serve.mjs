// A static web server for the tests, on 127.0.0.1: it serves a folder and
// pages given by path, remembers every path asked for, and can be stopped
// (every connection closed, as a server gone away) and started again on
// the same port.
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.json': 'application/json',
};

export class Server {
  constructor(folder, pages = {}) {
    this.folder = folder;
    this.pages = pages;
    this.asked = [];
    this.port = 0;
    this.server = null;
  }

  async start() {
    this.server = createServer((request, response) => {
      const url = new URL(request.url, 'http://127.0.0.1');
      this.asked.push(url.pathname);
      if (this.pages[url.pathname] !== undefined) {
        response.writeHead(200, { 'Content-Type': Types['.html'], 'Cache-Control': 'no-store' });
        response.end(this.pages[url.pathname]);
        return;
      }
      const name = url.pathname.endsWith('/') ? `${url.pathname}index.html` : url.pathname;
      const file = path.join(this.folder, path.normalize(decodeURIComponent(name)).replace(/^(\.\.[/\\])+/, ''));
      try {
        if (!file.startsWith(this.folder) || !statSync(file).isFile()) throw new Error('not a file');
        response.writeHead(200, { 'Content-Type': Types[path.extname(file)] ?? 'application/octet-stream' });
        response.end(readFileSync(file));
      } catch {
        response.writeHead(404, { 'Content-Type': 'text/plain' });
        response.end('not found');
      }
    });
    await new Promise((resolve, reject) => {
      this.server.once('error', reject);
      this.server.listen(this.port, '127.0.0.1', resolve);
    });
    this.port = this.server.address().port;
    return this;
  }

  url(pathname = '/') {
    return `http://127.0.0.1:${this.port}${pathname}`;
  }

  async stop() {
    if (!this.server) return;
    const server = this.server;
    this.server = null;
    server.closeAllConnections();
    await new Promise((resolve) => server.close(resolve));
  }
}
