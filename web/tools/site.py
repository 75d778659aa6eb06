#!/usr/bin/env python3
"""Makes the installable site from the built page: the same page with a web
app manifest, icons drawn from the program's icon, and a service worker that
keeps every file of the site, its cache named by the build's hash.
site.py PAGE ICON.svg WORKER.js OUTDIR"""
import hashlib
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

page, icon, worker, out = (Path(p) for p in sys.argv[1:5])
# The lesson's colours: the window's light cyan.
Background = "#c0ffff"

work = Path(tempfile.mkdtemp(prefix="korvandel-site-"))
try:
    # A maskable icon fills its square and keeps the picture inside the
    # middle circle that any launcher's mask leaves whole.
    svg = icon.read_text(encoding="utf-8")
    inner = svg[svg.index(">", svg.index("<svg")) + 1:svg.rindex("</svg>")]
    maskable = work / "maskable.svg"
    maskable.write_text(
        '<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">'
        f'<rect width="48" height="48" fill="{Background}"/>'
        f'<g transform="translate(9.6 9.6) scale(0.6)">{inner}</g></svg>', encoding="utf-8")
    icons = {"icon-180.png": (icon, 180), "icon-192.png": (icon, 192), "icon-512.png": (icon, 512), "maskable-512.png": (maskable, 512)}
    files = {}
    for name, (source, size) in icons.items():
        drawn = work / name
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", str(drawn), str(source)], check=True)
        files[name] = drawn.read_bytes()

    manifest = {
        "name": "KORVANDEL",
        "short_name": "KORVANDEL",
        "description": "Two oscillations, their phasors and their sum: beats.",
        "lang": "en",
        "start_url": "./",
        "scope": "./",
        "display": "standalone",
        "background_color": Background,
        "theme_color": Background,
        "icons": [
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png", "purpose": "any"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png", "purpose": "any"},
            {"src": "maskable-512.png", "sizes": "512x512", "type": "image/png", "purpose": "maskable"},
        ],
    }
    files["manifest.webmanifest"] = (json.dumps(manifest, indent=2, ensure_ascii=False) + "\n").encode("utf-8")

    # The page allows exactly what the site adds: its manifest, its worker
    # and its icons, all from its own origin.
    html = page.read_text(encoding="utf-8")
    single = "img-src data: blob:; media-src blob:; connect-src data:"
    if single not in html:
        sys.exit(f"site.py: the page's Content-Security-Policy does not end as expected ('{single}')")
    html = html.replace(single, single.replace("img-src data: blob:", "img-src 'self' data: blob:") + "; manifest-src 'self'; worker-src 'self'", 1)
    head = ('<link rel="manifest" href="manifest.webmanifest">\n<link rel="apple-touch-icon" href="icon-180.png">\n'
            f'<meta name="theme-color" content="{Background}">\n</head>')
    html = html.replace("</head>", head, 1)
    files["index.html"] = html.encode("utf-8")

    build = hashlib.sha256()
    for name in sorted(files):
        build.update(name.encode("utf-8") + b"\0" + files[name] + b"\0")
    precached = ["./"] + sorted(files)
    code = worker.read_text(encoding="utf-8").replace("/*BUILD*/", build.hexdigest()[:16], 1).replace("/*FILES*/", json.dumps(precached), 1)
    files["sw.js"] = code.encode("utf-8")

    # Written beside, then put in place whole.
    staged = work / "site"
    staged.mkdir()
    for name, data in files.items():
        (staged / name).write_bytes(data)
    if out.exists():
        shutil.rmtree(out)
    shutil.move(str(staged), str(out))
finally:
    shutil.rmtree(work, ignore_errors=True)
