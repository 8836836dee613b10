#pragma once
// The report tool's PDFs are painted in a program of their own, so that the tool itself
// loads no GUI library: it starts that program only when a PDF is asked for.

// Paints each report (its file's bytes) that arrives on `socket` and sends back its PDF,
// an empty message when it could not be painted, until the other end closes.
void ServePdfRequests(int socket);
