#!/usr/bin/python3
"""Joins the page's own deferred scripts into one file, so that a first visit
asks the server for one script instead of many: on a slow network each
request costs a round trip, and the browser opens only six connections.

usage: bundle-page.py SITE_FOLDER

Reads SITE_FOLDER/index.html, takes the run of `<script src="zirkota-….js"
defer>` tags of the page's own parts (every one of them strict, so one
"use strict" at the bundle's top keeps their meaning), writes them in their
order to SITE_FOLDER/zirkota-page.js, puts one tag for it where the last
stood (the part that starts the others comes last, after the core's glue),
and removes the parts. The core's glue (zirkota-core.js, written by
the compiler, not strict) and the table of texts (zirkota-texts.js, which a
test replaces) stay files of their own.
"""
import os
import re
import sys

KEPT = {"zirkota-core.js", "zirkota-texts.js"}
BUNDLE = "zirkota-page.js"
TAG = re.compile(r'<script src="(zirkota[a-z-]*\.js)" defer></script>\n')

site = sys.argv[1]
index_path = os.path.join(site, "index.html")
with open(index_path, encoding="utf-8") as index:
    page = index.read()

parts = [name for name in TAG.findall(page) if name not in KEPT]
if not parts:
    sys.exit("bundle-page.py: no scripts to join in " + index_path)
bodies = []
for name in parts:
    with open(os.path.join(site, name), encoding="utf-8") as script:
        body = script.read()
    if '"use strict";' not in body:
        sys.exit("bundle-page.py: %s is not strict; joining it would change its meaning" % name)
    bodies.append("// " + name + "\n" + body.rstrip("\n") + "\n")
with open(os.path.join(site, BUNDLE), "w", encoding="utf-8") as bundle:
    bundle.write('"use strict";\n' + "\n".join(bodies))


def replace(match):
    name = match.group(1)
    if name in KEPT:
        return match.group(0)
    if name == parts[-1]:
        return '<script src="%s" defer></script>\n' % BUNDLE
    return ""


page = TAG.sub(replace, page)
with open(index_path, "w", encoding="utf-8") as index:
    index.write(page)
for name in parts:
    os.remove(os.path.join(site, name))
