// The headless driver as a twin of the page: the same input on the same
// clock, and its render is what the canvas must show.
import { spawn, execFileSync } from 'node:child_process';
import { createInterface } from 'node:readline';
import { readFileSync } from 'node:fs';
import { decodePng } from './png.mjs';

export class Driver {
  constructor(path) {
    this.child = spawn(path, [], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.lines = [];
    this.waiting = null;
    this.owed = false;  // the answer of the command that put the box up
    createInterface({ input: this.child.stdout }).on('line', (line) => {
      this.lines.push(line);
      this.wake?.();
    });
    this.exited = new Promise((resolve) => this.child.on('exit', resolve));
  }

  async line() {
    while (!this.lines.length) {
      const gone = await Promise.race([
        new Promise((resolve) => { this.wake = () => resolve(false); }),
        this.exited.then(() => true),
      ]);
      if (gone && !this.lines.length) throw new Error('the driver ended');
    }
    return JSON.parse(this.lines.shift());
  }

  // One command and its answer. The driver answers a command that puts the
  // Yes/No box up only after the one that takes it down: say which is which.
  async send(command, { opensBox = false, closesBox = false } = {}) {
    this.child.stdin.write(command + '\n');
    if (opensBox) {
      this.owed = true;
      return null;
    }
    const answer = await this.line();
    if (closesBox && this.owed) {
      this.owed = false;
      const owed = await this.line();
      if (owed.ok === false) throw new Error(`driver: ${owed.error}`);
    }
    if (answer.ok === false) throw new Error(`driver: ${command}: ${answer.error}`);
    return answer;
  }

  async render(path) {
    await this.send(`render ${path}`);
    return decodePng(readFileSync(path));
  }

  async close() {
    this.child.stdin.end('quit\n');
    await this.exited;
  }
}

// The shortest play-through as driver commands, one array of words each.
// Steps through a play-through with `perform`: playUntil() performs the
// commands up to and including the first that `until` accepts, and take()
// hands out the next command itself, for a step that is two commands.
export function stepper(play, perform) {
  let next = 0;
  return {
    async playUntil(until = () => false) {
      while (next < play.length) {
        const words = play[next++];
        await perform(words);
        if (until(words)) return;
      }
    },
    take: () => play[next++],
  };
}

export function playThrough(explore) {
  return execFileSync(explore, ['--play'], { encoding: 'utf8' })
    .split('\n')
    .filter((line) => /^(check|click|press|tick|answer) /.test(line))
    .map((line) => line.split(' '));
}
