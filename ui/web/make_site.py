#!/usr/bin/env python3
"""The generated files of the game's web site, written once the module is linked.

  art.json              every picture of the game in one file, {name: SVG text}: one request
                        brings them all, so no screen ever waits for a picture of its own
  index.html            the page, its loader and style inline, with the sizes its loading line
                        counts against and the title drawn in it
  sw.js                 the service worker: the whole site kept in a cache named by the game's
                        version, and a digest of the site so that a new build replaces it
  manifest.webmanifest  what a browser needs to install the game as an app

Usage: make_site.py SITE PAGE_DIR VERSION --title HTML --art SVG... --files FILE...
  SITE      the site's folder (the module and the copied files are there already)
  PAGE_DIR  ui/web/page, where the templates are
  --title   the title screen as page.js draws it (draw_title.js): it goes into index.html, so
            the page shows the title with its first frame
  --art     the game's pictures
  --files   every file of the site besides these four, relative to SITE
"""
import argparse
import hashlib
import json
import os
import sys


def write(path, data):
    if isinstance(data, str):
        data = data.encode('utf-8')
    with open(path, 'wb') as f:
        f.write(data)


def fill(template, values):
    for key, value in values.items():
        template = template.replace('@' + key + '@', str(value))
    if '@VANDROSK_' in template:
        sys.exit('make_site.py: a placeholder is left unfilled')
    return template


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('site')
    parser.add_argument('page_dir')
    parser.add_argument('version')
    parser.add_argument('--title', required=True)
    parser.add_argument('--art', nargs='+', required=True)
    parser.add_argument('--files', nargs='+', required=True)
    args = parser.parse_args()
    site = args.site

    art = {}
    for svg in sorted(args.art):
        with open(svg, encoding='utf-8') as f:
            art[os.path.splitext(os.path.basename(svg))[0]] = f.read()
    art_json = json.dumps(art, separators=(',', ':'), sort_keys=True)
    write(os.path.join(site, 'art.json'), art_json)

    def read(name):
        with open(os.path.join(args.page_dir, name), encoding='utf-8') as f:
            return f.read()

    values = {
        'VANDROSK_VERSION': args.version,
        'VANDROSK_WASM_BYTES': os.path.getsize(os.path.join(site, 'vandrosk-web.wasm')),
        'VANDROSK_ART_BYTES': len(art_json.encode('utf-8')),
    }
    # The loader goes inline, so that it can tell the player of any file of the site missing.
    loader = fill(read('loader.js'), values)
    if '</script' in loader:
        sys.exit('make_site.py: the loader cannot go inline as it is')
    index = read('index.html').replace('@VANDROSK_LOADER@', loader.rstrip('\n'))
    # The page's style too: a file of its own would hold the first paint up by a request.
    style = read('page.css')
    if '</style' in style:
        sys.exit('make_site.py: the page\'s style cannot go inline as it is')
    index = index.replace('@VANDROSK_PAGE_CSS@', style.rstrip('\n'))
    # The title as page.js drew it when the site was built (draw_title.js): markup of our own
    # making, with no script in it.
    with open(args.title, encoding='utf-8') as f:
        copy = f.read().strip()
    if not copy.startswith('<div id="stage"') or '<script' in copy.lower():
        sys.exit('make_site.py: the title\'s copy is not the markup draw_title.js writes')
    index = index.replace('@VANDROSK_TITLE_COPY@', copy)
    write(os.path.join(site, 'index.html'), fill(index, values))
    write(os.path.join(site, 'manifest.webmanifest'),
                     fill(read('manifest.webmanifest'), values))

    # The worker keeps the start address ('./') and every file; its digest changes with any of
    # them, so a browser that has an older site takes the new one on its next visit.
    files = sorted(set(args.files) | {'art.json', 'index.html', 'manifest.webmanifest'})
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode('utf-8') + b'\0')
        with open(os.path.join(site, name), 'rb') as f:
            digest.update(hashlib.sha256(f.read()).digest())
    values['VANDROSK_SITE_FILES'] = json.dumps(['./'] + files)
    values['VANDROSK_SITE_DIGEST'] = digest.hexdigest()[:16]
    write(os.path.join(site, 'sw.js'), fill(read('sw.js'), values))

    # Files an older build left (its separate pictures, its TTF fonts) are no part of the site.
    keep = set(files) | {'sw.js'}
    for folder, _, names in os.walk(site, topdown=False):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.relpath(path, site) not in keep:
                os.remove(path)
        if folder != site and not os.listdir(folder):
            os.rmdir(folder)


if __name__ == '__main__':
    main()
