#!/usr/bin/env bash
# Sourced by the screenshot scripts, inside a display: lumo_shoot_steps <steps> <shots> <command ...>
# runs the command (a test program asked for screenshot steps through LUMO_SCREENSHOT_STEPS) and,
# for each <name>.ready it writes into the steps folder, captures the screen once it stops changing
# (the windows have finished drawing), crops it to the rectangle the step names
# ("x y width height"; the whole screen when none), writes <shots>/<name>.png and answers
# <name>.done.
lumo_shoot_steps() {
  local steps=$1 shots=$2
  shift 2
  "$@" &
  local test=$! ready name older previous current crop
  while kill -0 "$test" 2>/dev/null; do
    for ready in "$steps"/*.ready; do
      [ -e "$ready" ] || continue
      name=$(basename "$ready" .ready)
      # A blinking caret toggles between two pictures: alike with either of the two before counts.
      older="$steps/$name.a.png" previous="$steps/$name.b.png" current="$steps/$name.c.png"
      import -window root "$older"
      import -window root "$previous"
      while :; do
        import -window root "$current"
        cmp -s "$previous" "$current" || cmp -s "$older" "$current" && break
        mv "$previous" "$older"
        mv "$current" "$previous"
      done
      crop=$(tr -d '\r\n' <"$ready")
      if [ -n "$crop" ]; then
        read -r x y w h <<<"$crop"
        convert "$current" -crop "${w}x${h}+${x}+${y}" +repage "$shots/$name.png"
      else
        mv "$current" "$shots/$name.png"
      fi
      rm -f "$older" "$previous" "$current"
      echo "screenshot: $shots/$name.png"
      mv "$ready" "$steps/$name.done"
    done
    sleep 0.2
  done
  wait "$test"
}
