// The listing line of each finding of a file rebuilt from an edited listing: the line that
// writes the finding's byte, so that the findings follow the lines inserted and deleted. A
// finding at a byte no line writes keeps the line that the check gives it.

// findings: the check of the rebuilt file; spans: lineSpans of the edited listing (each line's
// [start, end) bytes, in order); lineCount: the edited listing's line count.
export function placeFindings(findings, spans, lineCount) {
  return findings.map((finding) => {
    const line = lineWriting(spans, finding.offset);
    return { ...finding, line: line >= 0 ? line + 1 : Math.min(finding.line, lineCount) };
  });
}

// The index of the line whose bytes hold `offset`, or -1. The spans follow each other (a line
// that writes nothing sits where the one before it ended), so the line is the last one that
// starts at or before the offset, if its bytes reach it.
function lineWriting(spans, offset) {
  let low = 0;
  let high = spans.length / 2; // lines [low, high) are searched
  while (high - low > 1) {
    const middle = (low + high) >>> 1;
    if (spans[2 * middle] <= offset) low = middle;
    else high = middle;
  }
  return spans[2 * low] <= offset && offset < spans[2 * low + 1] ? low : -1;
}
