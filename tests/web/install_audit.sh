#!/bin/sh
# Installs the page test's accessibility audit (axe-core, pinned in
# package-lock.json) with npm ci into FOLDER, never into the sources, and
# again only when the lock file changes.
#
# usage: install_audit.sh PACKAGE_JSON PACKAGE_LOCK FOLDER SITE
#
# Skipped (77) without a page to audit, and where the npm registry cannot be
# reached (no network, or a proxy whose certificate this system does not
# trust): the page's other checks still run, and say that the audit did not.
# Any other failure of npm fails the test.
package=$1 lock=$2 folder=$3 site=$4
[ -f "$site/index.html" ] || { echo "SKIP: no page to audit"; exit 77; }
if cmp -s "$lock" "$folder/package-lock.json" && [ -f "$folder/node_modules/axe-core/axe.min.js" ]; then
    echo "installed already"
    exit 0
fi
rm -rf "$folder" && mkdir -p "$folder" && cp "$package" "$lock" "$folder" || exit 1
cd "$folder" || exit 1
log=$(npm ci --no-audit --no-fund --ignore-scripts 2>&1)
status=$?
printf '%s\n' "$log"
[ "$status" -eq 0 ] && exit 0
rm -rf node_modules
if printf '%s\n' "$log" | grep -Eq 'code (ENOTFOUND|EAI_AGAIN|ECONNREFUSED|ECONNRESET|ETIMEDOUT|ENETUNREACH|SELF_SIGNED_CERT_IN_CHAIN|UNABLE_TO_GET_ISSUER_CERT_LOCALLY|UNABLE_TO_VERIFY_LEAF_SIGNATURE|CERT_)'; then
    echo "SKIP: the npm registry cannot be reached from here; the page is tested without its audit"
    exit 77
fi
exit "$status"
