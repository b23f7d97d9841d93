// A static server on 127.0.0.1, which the browser counts as a secure
// origin (a worker may register there): each path answers a file on disk
// or a text, anything else 404. Every request it sees is kept in `asked`.
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { extname } from 'node:path';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// routes: { '/app/index.html': { file } | { text, type } }, read at each
// request, so a test may change a file between two.
export async function serve(routes) {
  const asked = [];
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://x').pathname;
    asked.push(path);
    const route = routes[path];
    if (!route) {
      response.writeHead(404).end();
      return;
    }
    const body = route.file ? readFileSync(route.file) : route.text;
    response.writeHead(200, {
      'Content-Type': route.type ?? TYPES[extname(route.file ?? path)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    }).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const origin = `http://127.0.0.1:${server.address().port}`;
  return { origin, asked, close: () => new Promise((resolve) => server.close(resolve)) };
}
