// zorvenka-report-pdf: paints the PDFs of zorvenka-report, which starts it with a socket
// for its standard input and sends it the reports.
#include "pdf_painter/pdf_service.h"

#include <unistd.h>

int main()
{
    ServePdfRequests(STDIN_FILENO);
    return 0;
}
