// A static server of the test suite's own for a copy of the site: the Cache-Control it is told
// to send (or none), the precompressed .br and .gz copies when the browser takes them, and a
// phone's link if asked: every byte of every response shares one line of the given speed, and
// each response starts after the given latency. It listens on the loopback address only.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json', '.txt': 'text/plain',
};
const CHUNK = 8192;

// One shared line: a chunk goes out when the ones before it have.
function makeLink(bitsPerSecond) {
  let free = 0;
  return (bytes) => {
    const now = Date.now();
    const start = Math.max(now, free);
    free = start + (bytes * 8 * 1000) / bitsPerSecond;
    return free - now;
  };
}

function fileFor(root, urlPath) {
  let name;
  try {
    name = decodeURIComponent(urlPath.split('?')[0]);
  } catch (e) {
    return null;
  }
  if (name.endsWith('/')) name += 'index.html';
  const full = path.resolve(root, '.' + name);
  if (full !== root && !full.startsWith(root + path.sep)) return null;
  return fs.existsSync(full) && fs.statSync(full).isFile() ? full : null;
}

// { root, cacheControl, link: { bitsPerSecond, latencyMs }, hold: ['/name', ...] }
//   -> { url, sent(), responses(), release(), close() }
// Requests for the held addresses wait until release().
function startSiteServer({ root, cacheControl = null, link = null, hold = [] }) {
  root = path.resolve(root);
  const delayFor = link ? makeLink(link.bitsPerSecond) : null;
  let sentBytes = 0;
  const responses = [];
  let held = [];
  const server = http.createServer((request, response) => {
    if (held && hold.includes(request.url.split('?')[0])) {
      held.push(() => server.emit('request', request, response));
      return;
    }
    const file = fileFor(root, request.url);
    if (!file || request.method !== 'GET') {
      response.writeHead(404);
      response.end();
      return;
    }
    const accepted = String(request.headers['accept-encoding'] || '');
    let body = file;
    const headers = { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream', Vary: 'Accept-Encoding' };
    for (const [encoding, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
      if (accepted.includes(encoding) && fs.existsSync(file + suffix)) {
        body = file + suffix;
        headers['Content-Encoding'] = encoding;
        break;
      }
    }
    if (cacheControl) headers['Cache-Control'] = cacheControl;
    // A static host's validator: a copy in the browser's cache is confirmed with a 304.
    const modified = fs.statSync(file).mtime;
    modified.setMilliseconds(0);
    headers['Last-Modified'] = modified.toUTCString();
    const since = Date.parse(String(request.headers['if-modified-since'] || ''));
    if (!Number.isNaN(since) && since >= modified.getTime()) {
      response.writeHead(304, { 'Last-Modified': headers['Last-Modified'], Vary: 'Accept-Encoding' });
      response.end();
      return;
    }
    const data = fs.readFileSync(body);
    headers['Content-Length'] = String(data.length);
    responses.push({ url: request.url, bytes: data.length });
    const send = () => {
      response.writeHead(200, headers);
      if (!delayFor) {
        sentBytes += data.length;
        response.end(data);
        return;
      }
      let offset = 0;
      const next = () => {
        if (offset >= data.length || response.destroyed) {
          response.end();
          return;
        }
        const chunk = data.subarray(offset, offset + CHUNK);
        offset += chunk.length;
        setTimeout(() => {
          sentBytes += chunk.length;
          response.write(chunk, next);
        }, delayFor(chunk.length));
      };
      next();
    };
    if (link && link.latencyMs) setTimeout(send, link.latencyMs);
    else send();
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        sent: () => sentBytes,
        // Every full response: { url, bytes } (bytes as sent, compressed if so).
        responses: () => responses.slice(),
        release: () => {
          const waiting = held || [];
          held = null;
          waiting.forEach((answer) => answer());
        },
        close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }),
      });
    });
  });
}

// A copy of the built site in a fresh folder, for tests that change or count its files.
function copySite(into) {
  const site = process.env.ZELMO_WEB_SITE || path.join(__dirname, '..', '..', 'build', 'web', 'site');
  fs.cpSync(site, into, { recursive: true });
  return into;
}

// The site's files as its service worker lists them (the page under its own name).
function listedFiles(site) {
  const worker = fs.readFileSync(path.join(site, 'sw.js'), 'utf8');
  return [...worker.matchAll(/^ {2}'([^']+)': '[0-9a-f]{64}'/gm)].map((m) => m[1]).filter((name) => name !== './');
}

// What the server sends of a file: its brotli copy where there is one.
function sentSize(site, name) {
  const file = path.join(site, name);
  return fs.existsSync(file + '.br') ? fs.statSync(file + '.br').size : fs.statSync(file).size;
}

module.exports = { startSiteServer, copySite, listedFiles, sentSize };
