// Times the peer amf3-ts on the records and runs bench_amf3 on the same ones, then prints
// each figure beside the peer's and the ratio (how many times faster ours is).
//   node amf3-peer.mjs BENCH_AMF3 RECORDS_DIR PEER_DIR
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [benchAmf3, recordsDir, peerDir] = process.argv.slice(2);
const { AMF3 } = createRequire(path.join(path.resolve(peerDir), 'package.json'))('amf3-ts');

// The peer's own input form is a list of byte values: made once, outside the timing.
const record = (name) => Array.from(readFileSync(path.join(recordsDir, name)));
const played = record('played.conf');
const big = record('record-402.conf');

// Microseconds of CPU per call (user and system, as ours are counted, so that a machine busy
// with other work slows neither side's figure): runs of at least 300 ms after a warm-up, the
// median of five.
function cpuMicros() {
    const u = process.cpuUsage();
    return u.user + u.system;
}
function time(fn) {
    for (let i = 0; i < 200; ++i) fn();
    const runs = [];
    for (let r = 0; r < 5; ++r) {
        let calls = 0;
        const start = cpuMicros();
        let elapsed = 0;
        while (elapsed < 300_000) {
            for (let i = 0; i < 50; ++i) fn();
            calls += 50;
            elapsed = cpuMicros() - start;
        }
        runs.push(elapsed / calls);
    }
    runs.sort((a, b) => a - b);
    return runs[2];
}

const peer = {
    BM_DecodeSaveRecord: time(() => AMF3.parse(big)),
    BM_DecodePlayedRecord: time(() => AMF3.parse(played)),
    BM_DecodeEncodePlayedRecord: time(() => AMF3.stringify(AMF3.parse(played))),
};

const out = execFileSync(benchAmf3, [
    '--benchmark_filter=' + Object.keys(peer).join('|'),
    '--benchmark_repetitions=5',
    '--benchmark_report_aggregates_only=true',
    '--benchmark_format=json',
], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
const ours = {};
for (const b of JSON.parse(out).benchmarks) {
    if (b.aggregate_name !== 'median') continue;
    const scale = { ns: 1e-3, us: 1, ms: 1e3 }[b.time_unit];
    ours[b.run_name] = b.cpu_time * scale;
}

const goals = { BM_DecodeSaveRecord: 20, BM_DecodePlayedRecord: 20, BM_DecodeEncodePlayedRecord: 100 };
const what = {
    BM_DecodeSaveRecord: 'decode, 402-key record (12,644 bytes)',
    BM_DecodePlayedRecord: 'decode, played record (3,127 bytes)',
    BM_DecodeEncodePlayedRecord: 'decode + encode, played record',
};
for (const name of Object.keys(peer)) {
    const ratio = peer[name] / ours[name];
    console.log(`${what[name].padEnd(40)} ours ${ours[name].toFixed(1).padStart(7)} us   amf3-ts ${peer[name]
        .toFixed(1).padStart(8)} us   ${ratio.toFixed(1).padStart(6)}x (goal ${goals[name]}x)`);
}
