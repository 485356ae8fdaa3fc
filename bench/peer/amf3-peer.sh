#!/bin/sh
# The AMF 3 codec beside a peer, the npm package amf3-ts, on the same two records
# (bench/records): decode of each and decode plus encode of the played one. The peer is
# installed into the build folder for this comparison only; the game never uses it. Without
# node or npm (or the registry) the comparison is skipped with a line saying so.
#   bench/peer/amf3-peer.sh BUILD_DIR
set -e
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
peer="$build/bench/peer"
version=1.1.0
if ! command -v node >/dev/null 2>&1; then
    echo "== amf3 peer: skipped, node is not installed (apt-get install nodejs npm to compare with amf3-ts)"
    exit 0
fi
if [ ! -f "$peer/node_modules/amf3-ts/package.json" ]; then
    if ! command -v npm >/dev/null 2>&1; then
        echo "== amf3 peer: skipped, npm is not installed (apt-get install npm to compare with amf3-ts)"
        exit 0
    fi
    mkdir -p "$peer"
    if ! npm install --silent --no-audit --no-fund --prefix "$peer" "amf3-ts@$version" >/dev/null 2>&1; then
        echo "== amf3 peer: skipped, amf3-ts $version could not be installed from the npm registry"
        exit 0
    fi
fi
echo "== amf3 peer: amf3-ts $version under node $(node --version)"
exec node "$here/amf3-peer.mjs" "$build/bench/bench_amf3" "$here/../records" "$peer"
