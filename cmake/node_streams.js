// Run before main in every program and test that Node runs with the host's file system. Its
// streams read and write at their own position, except those Emscripten takes for streams that
// cannot seek, which go on from where the host's file is. It takes the three standard streams
// for terminals that cannot seek, and every file opened by name for one that can.
// - Node tells which standard stream is a terminal, so that seqbuild writes a MIDI file to a
//   redirected standard output.
// - A pipe, a FIFO or a device opened by name, /dev/stdin among them, reads on as on the host.
// - A stream that cannot seek refuses to, as on the host: a seek that pretended to succeed
//   would make a second pass over standard input read nothing.
Module['onRuntimeInitialized'] = function() {
  var fs = require('fs');
  var tty = require('tty');
  for (var fd = 0; fd < 3; ++fd) FS.streams[fd].tty = tty.isatty(fd);
  var open = FS.open;
  FS.open = function() {
    var stream = open.apply(this, arguments);
    var status = fs.fstatSync(stream.nfd);
    stream.seekable = status.isFile() || status.isDirectory() || status.isBlockDevice();
    return stream;
  };
  var seek = FS.llseek;
  FS.llseek = function(stream, offset, whence) {
    if (!stream.seekable) throw new FS.ErrnoError(ERRNO_CODES.ESPIPE);
    return seek(stream, offset, whence);
  };
};
