// Where a file to list comes from: the "Open file" input or a file dropped on the page. The
// file is read in the page.

export function watchFileSources(input, dropTarget, onFile) {
  input.addEventListener('change', () => {
    if (input.files.length > 0) onFile(input.files[0]);
    input.value = '';
  });
  dropTarget.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    dropTarget.classList.add('dropping');
  });
  dropTarget.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) dropTarget.classList.remove('dropping');
  });
  dropTarget.addEventListener('drop', (event) => {
    event.preventDefault();
    dropTarget.classList.remove('dropping');
    const file = event.dataTransfer.files[0];
    if (file) onFile(file);
  });
}

export async function fileBytes(file) {
  return new Uint8Array(await file.arrayBuffer());
}
