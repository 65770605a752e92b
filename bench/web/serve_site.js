// The site served as the browser tests serve it (gzip, a static host's cache headers), until
// killed; prints its address. For benchmarks that drive a browser of their own (Lighthouse).
// Usage: node serve_site.js SITE_DIR   (run from tests/web, where lib.js is)
'use strict';

const path = require('path');
const {serve} = require(path.resolve('lib.js'));

serve(process.argv[2], {}, true).then((s) => console.log(s.url));
