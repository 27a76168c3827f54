#!/usr/bin/env bash
# A private CUPS server for the printing tests: start DIR writes its configuration in
# DIR, starts cupsd on DIR/cups.sock with a default queue "TavroTest" that writes jobs to
# a file, and prints the server's process id; stop DIR ends it.
set -euo pipefail
dir=$2
case $1 in
start)
  mkdir -p "$dir"/{spool,tmp,state,cache,log,out}
  chmod 777 "$dir" "$dir"/{tmp,log,out}
  cat >"$dir/cupsd.conf" <<CONF
Listen $dir/cups.sock
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Location /admin>
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
  cat >"$dir/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $dir
RequestRoot $dir/spool
TempDir $dir/tmp
StateDir $dir/state
CacheDir $dir/cache
ErrorLog $dir/log/error_log
AccessLog $dir/log/access_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
  # Never outlive the test run.
  timeout 120 /usr/sbin/cupsd -f -c "$dir/cupsd.conf" -s "$dir/cups-files.conf" >"$dir/log/cupsd.out" 2>&1 &
  echo $! >"$dir/pid"
  for _ in $(seq 50); do [ -S "$dir/cups.sock" ] && break; sleep 0.1; done
  export CUPS_SERVER=$dir/cups.sock
  lpadmin -p TavroTest -E -v "file://$dir/out/job" -m raw 2>/dev/null
  lpadmin -d TavroTest
  cat "$dir/pid"
  ;;
stop)
  kill "$(cat "$dir/pid")" 2>/dev/null || true
  ;;
esac
