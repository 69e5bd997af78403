// Hexadecimal numbers as the page shows them: lower case, filled with zeros to a width.

export function hex(value, width) {
  return value.toString(16).padStart(width, '0');
}
