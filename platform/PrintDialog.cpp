/*
 * Names a print job, offers a PDF file name for it, and gets the user's confirmation, either from
 * a registered dialog answerer or from a QPrintDialog. The offered name comes from a per-title map
 * that lasts while the program runs. The map is filled only after a confirmed job whose printer
 * writes a PDF file. When nothing answers and no real dialog can be shown, the job is declined.
 */
#include "platform/PrintDialog.h"

#include "platform/DialogAnswerer.h"
#include "platform/MessageLog.h"
#include "platform/ModalWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <map>

namespace {
void PrintIntoPdf(QPrinter &printer, const QString &fileName) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(fileName);
}

// The PDF file each job title was printed into last while the program runs.
std::map<std::string, QString> &ChosenPdfNames() {
  // A function-local static, so the map is created on first use.
  static std::map<std::string, QString> names;
  return names;
}

// The file chosen last for title, else <home>/<title's base name>.pdf.
QString OfferedPdfName(const std::string &title) {
  const auto chosen = ChosenPdfNames().find(title);
  if (chosen != ChosenPdfNames().end())
    return chosen->second;
  // For the title "portal.ssy" this gives "portal", and the offer becomes portal.pdf in the home
  // folder.
  QString base = QFileInfo(QString::fromStdString(title)).completeBaseName();
  if (base.isEmpty())
    base = QCoreApplication::applicationName();
  return QDir::home().filePath(base + ".pdf");
}

// A confirmed printer that writes a file keeps that file for title.
void RememberPdfName(const std::string &title, const QPrinter &printer) {
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
    ChosenPdfNames()[title] = printer.outputFileName();
}
} // namespace

bool ExecutePrintDialog(QPrinter &printer, const std::string &title, QWidget *parent) {
  printer.setDocName(QString::fromStdString(title));
  DialogRequest request;
  request.kind = DialogKind::Print;
  request.caption = "Drucken";
  request.text = title;
  request.fileName = OfferedPdfName(title).toStdString();
  // An answer means the answerer handled the request; with none, the real dialog follows.
  if (std::optional<DialogAnswer> answer = AskDialogAnswerer(request)) {
    if (answer->button != MsgResult::Ok)
      return false;
    // An empty file name leaves the printer's output as it was.
    if (!answer->fileName.empty())
      PrintIntoPdf(printer, QString::fromStdString(answer->fileName));
    RememberPdfName(title, printer);
    return true;
  }
  // Without a QApplication, or while the message log is active, no dialog is shown.
  if (MessageLogActive() || !qobject_cast<QApplication *>(QCoreApplication::instance()))
    return false;
  // With no printers installed, the dialog opens already set to write the offered PDF.
  if (QPrinterInfo::availablePrinters().isEmpty())
    PrintIntoPdf(printer, QString::fromStdString(request.fileName));
  QPrintDialog dialog(&printer, parent ? parent : QApplication::activeWindow());
  dialog.setWindowTitle(QString::fromStdString(request.caption));
  if (ExecModal(dialog) != QDialog::Accepted)
    return false;
  // Only a printer still set to a PDF file updates the remembered name.
  RememberPdfName(title, printer);
  return true;
}
