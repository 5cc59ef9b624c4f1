# Sourced by the build scripts: puts ccache in front of the compiler when it is installed, with
# paths taken relative to the checkout so that clones in other folders share the cache.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
