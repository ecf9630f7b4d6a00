#!/usr/bin/env python3
"""Runs clang-tidy, with the checks of .clang-tidy, over every source of src/, tools/ and tests/ that a build's
compile commands name, in parallel.

The checker is a newer clang-tidy than the build's compiler: it skips what the system headers declare, and so takes
about a third of the older one's time on a checkout that nothing has checked yet. It cannot read the build's
precompiled headers, so it makes one of its own from the same arguments as each, and reads the build's compile
commands with those headers in place of the build's.

A file that came out clean is not looked at again while the files that it reads, its command, the precompiled header,
the checks and the tool stay the same. The files that it reads are those that ninja recorded when the build last
compiled it; where the build has no record of it, its preprocessed text stands for them. Those are hashed, with the checkout's own folder left out, into a key kept
beside the compiler's cache in the user's cache folder, so that every checkout of the machine shares it, as they share
the compiled objects. Exits 1 on any finding.

usage: run_tidy.py BUILD [JOBS]
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import time
from pathlib import Path

TIDY = "clang-tidy-22"
# The compiler of the checker's own version, for its precompiled header.
COMPILER = "clang++-22"
FOLDERS = ("src", "tools", "tests")


def commands(build, source):
    """The compile command of each of the project's own sources, once each, as argument lists."""
    seen = {}
    for entry in json.loads((build / "compile_commands.json").read_text()):
        path = Path(entry["file"])
        if path in seen or not path.is_relative_to(source) or path.relative_to(source).parts[0] not in FOLDERS:
            continue
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        seen[path] = (entry["directory"], arguments)
    return seen


def preprocessed(directory, arguments):
    """The text that the compiler reads, with its comments (they hold the checker's exceptions) and without line
    markers, from the command less its output."""
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument != "-c":
            kept.append(argument)
    done = subprocess.run(kept + ["-E", "-P", "-C"], cwd=directory, capture_output=True)
    return done.stdout if done.returncode == 0 else None


def output_of(directory, arguments):
    """The object that a compile command writes, as a normalised path; None without one."""
    for flag, argument in zip(arguments, arguments[1:]):
        if flag == "-o":
            return os.path.normpath(os.path.join(directory, argument))
    return None


def recorded_reads(build):
    """The files that each object of the build read when it was last compiled, as ninja recorded them, by the object's
    normalised path. Empty where the build is not ninja's."""
    done = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], capture_output=True, text=True)
    if done.returncode:
        return {}
    reads = {}
    current = None
    for line in done.stdout.splitlines():
        if line.startswith("    "):
            if current is not None:
                current.append(os.path.normpath(os.path.join(build, line.strip())))
        elif line:
            name, _, state = line.partition(": #deps")
            # A record older than its object does not tell what the object read.
            current = [] if state.endswith("(VALID)") else None
            if current is not None:
                reads[os.path.normpath(os.path.join(build, name))] = current
        else:
            current = None
    return reads


def checker_arguments(path, arguments, tidy_pchs, resource_include):
    """A build command as the checker reads it after its `--`: without the compiler, the output and the source, with
    the checker's precompiled headers in place of the build's."""
    kept = []
    skip = False
    for argument in arguments[1:]:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument == "-c" or argument == str(path):
            pass
        elif kept and kept[-1] == "-include-pch" and argument in tidy_pchs:
            kept.append(str(tidy_pchs[argument]))
        else:
            kept.append(argument)
    # The sanitizers' interfaces come with the build compiler's runtime; the checker's own headers come first.
    return kept + ["-idirafter", resource_include] if resource_include else kept


def precompile(build_pch):
    """The checker's precompiled header for one of the build's, made again when its arguments or its compiler change;
    None where the build wrote no arguments for it."""
    listed = Path(f"{build_pch}.args")
    if not listed.exists():
        return None
    arguments = listed.read_text().split("\n")[:-1]
    output = build_pch.with_suffix(".tidy.pch")
    stamp = Path(f"{output}.args")
    wanted = "\n".join([subprocess.run([COMPILER, "--version"], capture_output=True, check=True).stdout.decode()]
                       + arguments)
    if not output.exists() or not stamp.exists() or stamp.read_text() != wanted:
        # Made from the root folder, it names no checkout, so that every checkout's is the same and they share the cache.
        subprocess.run([COMPILER, *arguments, "-o", str(output)], cwd="/", check=True)
        stamp.write_text(wanted)
    return output


def main():
    # The checker and the compiler ask for their memory in huge pages, as the build's do (cmake/toolchain.cmake).
    os.environ["GLIBC_TUNABLES"] = "glibc.malloc.hugetlb=1"
    build = Path(sys.argv[1]).resolve()
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else os.cpu_count()
    source = Path(re.search(r"^CMAKE_HOME_DIRECTORY:INTERNAL=(.*)$", (build / "CMakeCache.txt").read_text(),
                            re.MULTILINE).group(1))
    cache = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "zedivi-tidy"
    cache.mkdir(parents=True, exist_ok=True)
    # What has not been asked for in a month belongs to trees long gone.
    month_ago = time.time() - 30 * 24 * 3600
    for entry in os.scandir(cache):
        if entry.stat().st_mtime < month_ago:
            os.unlink(entry.path)
    here = str(source).encode()

    # The configuration is named, not looked for: clang-tidy takes the header filter from the working folder's, and a
    # run from elsewhere would drop every finding in a header. A file found clean without it is looked at again.
    options = [f"--config-file={source / '.clang-tidy'}", "--quiet"]
    common = hashlib.sha256()
    common.update(subprocess.run([TIDY, "--version"], capture_output=True, check=True).stdout)
    common.update("\0".join(options).replace(str(source), ".").encode())
    common.update((source / ".clang-tidy").read_bytes())
    sources = sorted(commands(build, source).items())
    # Each precompiled header that the commands name, and the checker's own for it.
    tidy_pchs = {}
    for _, (_, arguments) in sources:
        for flag, argument in zip(arguments, arguments[1:]):
            if flag == "-include-pch" and argument not in tidy_pchs:
                tidy_pchs[argument] = precompile(Path(argument))
    tidy_pchs = {build_pch: tidy_pch for build_pch, tidy_pch in tidy_pchs.items() if tidy_pch}
    for build_pch in sorted(tidy_pchs):
        common.update(hashlib.sha256(tidy_pchs[build_pch].read_bytes()).digest())
    compiler = sources[0][1][1][0] if sources else None
    resource = compiler and subprocess.run([compiler, "-print-resource-dir"], capture_output=True, text=True)
    resource_include = str(Path(resource.stdout.strip()) / "include") if resource and resource.returncode == 0 else None
    common.update(str(resource_include).encode())

    reads = recorded_reads(build)
    contents = {}

    def content(name):
        """A digest of the file's name within the checkout and of its bytes; None when it cannot be read."""
        if name not in contents:
            try:
                contents[name] = hashlib.sha256(name.encode().replace(here, b".") + b"\0" +
                                                Path(name).read_bytes()).digest()
            except OSError:
                contents[name] = None
        return contents[name]

    def read_text(directory, arguments):
        """What the file reads: the recorded files' digests, or else its preprocessed text; None when neither is known."""
        recorded = reads.get(output_of(directory, arguments))
        if recorded:
            digests = [content(name) for name in recorded]
            if None not in digests:
                return b"recorded\0" + b"".join(digests)
        text = preprocessed(directory, arguments)
        return None if text is None else b"preprocessed\0" + text.replace(here, b".")

    def check(item):
        path, (directory, arguments) = item
        text = read_text(directory, arguments)
        key = None
        if text is not None:
            digest = common.copy()
            digest.update("\0".join(arguments).encode().replace(here, b"."))
            digest.update(text)
            key = cache / digest.hexdigest()
            if key.exists():
                key.touch()
                return path, True, ""
        done = subprocess.run([TIDY, *options, str(path), "--",
                               *checker_arguments(path, arguments, tidy_pchs, resource_include)],
                              cwd=directory, capture_output=True, text=True)
        if done.returncode == 0 and key:
            key.touch()
        return path, False, (done.stdout.strip() or done.stderr.strip()) if done.returncode else ""

    cached = 0
    failed = []
    reported = set()
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for path, hit, findings in pool.map(check, sources):
            cached += hit
            if not findings:
                continue
            failed.append(path)
            # A header's finding comes once from each file that includes it.
            for finding in re.split(r"\n(?=/\S+:\d+:\d+: )", findings):
                if finding not in reported:
                    reported.add(finding)
                    print(finding)
    print(f"clang-tidy: {len(sources)} files, {cached} unchanged since they were found clean, "
          f"{len(failed)} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
