// Files, folders, PDF merging, outside programs, station name and spreadsheet export.
#include <QFileInfo>
#include <QHeaderView>
#include <QTableView>
#include <QLibrary>

#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/os/Folders.h"
#include "platform/os/PdfMerge.h"
#include "platform/os/Shell.h"
#include "platform/os/Station.h"
#include "platform/os/Xlsx.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"

using platform::db::DataSet;
using platform::db::FieldType;

namespace velmo {

QString RetornaDiretorioTemp() { return platform::os::tempFolder(); }

QString RetornaPastaEspecial(int numero) { return platform::os::specialFolder(numero); }

QString RetornaPastaDadosComuns() { return platform::os::specialFolder(35); }

// Answers by really loading the library, so its dependencies are tested too and its start-up code
// runs. It is unloaded at once: the caller gets a yes or no, not a library kept in memory.
bool VerificaDLL(const QString& caminho) {
    QLibrary lib(caminho);
    if (!lib.load()) return false;
    lib.unload();
    return true;
}

void InstalaDLLsPDF(bool /*mostraMensagem*/) {}

// Hands the path of the merged file back twice, as the result and in caminho. A merge that fails
// with PdfError reaches the caller as rtl::Exception, so callers need to know one exception type
// for both a bad name and a bad merge.
QString JuntaArquivosPDF(const QStringList& arquivos, const QString& nome, QString& caminho) {
    // The output stays in the temporary folder: a bare file name only.
    if (nome.trimmed().isEmpty() || nome.contains(u'/') || nome.contains(u'\\') || nome == QLatin1String("..") ||
        nome == QLatin1String("."))
        throw rtl::Exception(QStringLiteral("Nome de arquivo inválido: %1").arg(nome));
    // Folder and name are joined with no separator, so the folder text has to end in one. caminho
    // is set before the merge and therefore holds the path even when the merge throws.
    caminho = RetornaDiretorioTemp() + nome;
    try {
        platform::os::mergePdfs(arquivos, caminho);
    } catch (const platform::os::PdfError& e) {
        throw rtl::Exception(QStringLiteral("Erro ao juntar os arquivos PDF: ") + QString::fromUtf8(e.what()));
    }
    return caminho;
}

namespace {
// Looks at the text after the last dot, in either case: "nota.v2.PDF" passes, "nota.pdf.tmp" does
// not. The content is not read.
bool ehPdf(const QString& caminho) { return QFileInfo(caminho).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0; }
}  // namespace

// The system's own program is tried first. The fallback is for a PDF that exists; another kind of
// file, or a missing one, gives false.
bool AbreArquivo(const QString& caminho) {
    if (platform::os::openFile(caminho)) return true;
    // A desktop without a program for it (a server's virtual display): the system shows it.
    return QFileInfo(caminho).isFile() && ehPdf(caminho) && MostraPdf(caminho);
}

// Same two steps as AbreArquivo: when the system cannot print, an existing PDF goes to ImprimePdf
// with the same printer, copies and title.
bool ImprimeArquivo(const QString& caminho, const QString& impressora, int copias, const QString& titulo) {
    if (platform::os::printFile(caminho, impressora, copias, titulo)) return true;
    return QFileInfo(caminho).isFile() && ehPdf(caminho) && ImprimePdf(caminho, impressora, copias, titulo);
}

QString RetornaNomeEstacao(QString& nome) {
    nome = platform::os::stationName();
    return nome;
}

QString SelecionaArquivoExcel(QString& nome) {
    // Cleared first so that a cancelled dialog or a refused replacement gives an empty name and
    // not one left by the caller. The export methods take empty as "write nothing".
    nome.clear();
    platform::ui::FileRequest pedido{QStringLiteral("Exportar dados do grid"), QStringLiteral("Excel XLSX (*.xlsx)"),
                                     QStringLiteral("xlsx"), {}, {}};
    if (!platform::ui::DialogService::Instance().SaveDialog(pedido)) return nome;
    QString escolhido = pedido.fileName;
    // Only .xlsx is written here, so a bare name gets that extension and a ".xls" name is the
    // ".xlsx" file that will be written: that is the file that must not be replaced unasked.
    if (QFileInfo(escolhido).suffix().isEmpty()) escolhido += QStringLiteral(".xlsx");
    escolhido = NomeArquivoXlsx(escolhido);
    if (QFileInfo::exists(escolhido) &&
        platform::ui::MessageDlg(QStringLiteral("Arquivo já existe. Deseja substituí-lo?"),
                                 platform::ui::MsgDlgType::mtConfirmation,
                                 platform::ui::mbYes | platform::ui::mbNo) != platform::ui::mrYes)
        return nome;
    nome = escolhido;
    return nome;
}

// Turns an ".xls" name into the ".xlsx" one and returns other names unchanged. completeBaseName
// keeps inner dots: "C:/x/rel.jan.XLS" becomes "C:/x/rel.jan.xlsx". A name without a folder comes
// back with "./" in front.
QString NomeArquivoXlsx(const QString& arquivo) {
    const QFileInfo info(arquivo);
    if (info.suffix().toUpper() == QLatin1String("XLS"))
        return info.path() + u'/' + info.completeBaseName() + QStringLiteral(".xlsx");
    return arquivo;
}

// Writes the headings in row 0 and the records from row 1, then returns the path really written,
// which differs from arquivo when that ended in ".xls".
QString ExportaDataSetExcel(DataSet& dados, const QString& arquivo, const QString& planilha, bool todosCampos) {
    const QString destino = NomeArquivoXlsx(arquivo);

    // The pointers are taken once and then read for every record, so the data set's fields must
    // stay the same objects until the loop ends. The index in this list is the sheet column.
    std::vector<platform::db::Field*> colunas;
    for (int i = 0; i < dados.FieldCount(); ++i)
        if (todosCampos || dados.Fields(i).Visible) colunas.push_back(&dados.Fields(i));

    platform::os::XlsxWriter w(destino, planilha);
    for (size_t c = 0; c < colunas.size(); ++c) w.text(0, int(c), colunas[c]->DisplayLabel, true);

    {
        // The guard ends with this block, after the file is closed, and also when a write throws.
        platform::db::ControlsOff off{dados, platform::db::ControlsOff::KeepRecord};
        int linha = 1;
        for (dados.First(); !dados.Eof(); dados.Next(), ++linha) {
            for (size_t c = 0; c < colunas.size(); ++c) {
                platform::db::Field& f = *colunas[c];
                // A null leaves its cell unwritten. The next field still lands under its own
                // heading because the column comes from c and not from a count of written cells.
                if (f.IsNull()) continue;
                switch (f.DataType()) {
                case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Numeric:
                    w.number(linha, int(c), f.AsFloat());
                    break;
                case FieldType::Date: case FieldType::DateTime:
                    w.dateTime(linha, int(c), f.AsDateTime());
                    break;
                case FieldType::Boolean:
                    w.boolean(linha, int(c), f.AsBoolean());
                    break;
                default:
                    w.text(linha, int(c), f.AsString());
                }
            }
        }
        w.close();
    }
    return destino;
}

// Exports what the grid shows, not what the data set holds: column order, hidden columns and rows
// come from the view. The data set serves to find each column's type and a spare heading.
QString ExportaGridExcel(platform::ui::Grid& grid, const QString& arquivo) {
    const QString destino = NomeArquivoXlsx(arquivo);
    QTableView* v = grid.View();
    const auto& colunas = grid.Columns();
    DataSet* dados = grid.DataSet();
    struct Coluna {
        const platform::ui::GridColumn* c;
        platform::db::Field* campo;
    };
    std::vector<Coluna> visiveis;
    // Walks the positions on screen and translates each to the column's own index. If the third
    // column was dragged to the front, position 0 gives index 2 and that column is exported first.
    // Hidden and check-box columns take no sheet column.
    for (int visual = 0; visual < v->horizontalHeader()->count(); ++visual) {
        const int c = v->horizontalHeader()->logicalIndex(visual);
        if (c < 0 || c >= int(colunas.size()) || v->isColumnHidden(c) || colunas[size_t(c)].CheckBox) continue;
        // Stays null when there is no open data set or the column has no matching field. Such a
        // column is later written as text.
        platform::db::Field* campo = dados && dados->Active() ? dados->FindField(colunas[size_t(c)].FieldName) : nullptr;
        visiveis.push_back({&colunas[size_t(c)], campo});
    }
    platform::os::XlsxWriter w(destino, QString());
    for (size_t c = 0; c < visiveis.size(); ++c) {
        QString titulo = visiveis[c].c->Caption.trimmed();
        if (titulo.isEmpty() && visiveis[c].campo) titulo = visiveis[c].campo->DisplayLabel;
        w.text(0, int(c), titulo, true);
    }
    // View row r goes to sheet row r + 1, below the headings.
    for (int r = 0; r < grid.ViewRowCount(); ++r) {
        for (size_t c = 0; c < visiveis.size(); ++c) {
            const QString nome = visiveis[c].c->Name;
            const QVariant valor = grid.ViewValue(r, nome);
            if (valor.isNull()) continue;
            // Numbers and dates are written from the raw value so the sheet can calculate with
            // them. The rest, booleans included, is written as the text the grid displays, whereas
            // ExportaDataSetExcel writes boolean cells.
            switch (visiveis[c].campo ? visiveis[c].campo->DataType() : FieldType::String) {
                case FieldType::Integer: case FieldType::LargeInt: case FieldType::Float: case FieldType::Numeric:
                    w.number(r + 1, int(c), valor.toDouble());
                    break;
                case FieldType::Date: case FieldType::DateTime:
                    w.dateTime(r + 1, int(c), valor.toDateTime());
                    break;
                default:
                    w.text(r + 1, int(c), grid.ViewText(r, nome));
            }
        }
    }
    w.close();
    return destino;
}

// The interactive form: an empty name ends it silently, a writing error becomes rtl::Exception,
// and the closing message appears after a successful write.
void ExportaGridExcel(platform::ui::Grid& grid) {
    QString nome;
    if (SelecionaArquivoExcel(nome).isEmpty()) return;
    try {
        ExportaGridExcel(grid, nome);
    } catch (const platform::os::XlsxError& e) {
        throw rtl::Exception(QString::fromUtf8(e.what()));
    }
    platform::ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), platform::ui::MsgDlgType::mtInformation,
                             platform::ui::mbOK);
}

void ExportaGridExcel(DataSet& dados) {
    QString nome;
    if (SelecionaArquivoExcel(nome).isEmpty()) return;
    // SelecionaArquivoExcel lets other extensions through, so "dados.csv" gets as far as this test
    // and is refused before anything is written.
    const QString ext = QFileInfo(nome).suffix().toUpper();
    if (ext != QLatin1String("XLS") && ext != QLatin1String("XLSX"))
        throw rtl::Exception(QStringLiteral("Extensão de arquivo não suportada!"));
    try {
        ExportaDataSetExcel(dados, nome);
    } catch (const platform::os::XlsxError& e) {
        throw rtl::Exception(QString::fromUtf8(e.what()));
    }
    platform::ui::MessageDlg(QStringLiteral("Exportação do grid concluída."), platform::ui::MsgDlgType::mtInformation,
                             platform::ui::mbOK);
}

}  // namespace velmo
