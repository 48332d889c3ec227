/*
 * Turns the selected hand-made notes into ESC/P page text, sends it to a printer port and marks
 * the notes. ImpressaoNotaAvulsaCoprenta reads each row into a plain coprenta::Nota, has the page
 * writer lay it out, and joins the results into one string that reaches the port through a
 * temporary file. The writer keeps the page state (row count, running subtotal, pending carry)
 * while it fills 36-line pages. The order read, send, mark must hold: a note that can't be read
 * stops the run before anything is sent, and a failed send leaves no marks.
 */
#include "printing/standalone/MotorNotaAvulsaTexto.h"

#include <QFile>
#include <QTemporaryDir>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "printing/ExecucaoDocumentos.h"
#include "printing/MotorNotaSaida.h"
#include "printing/standalone/MotorNotaAvulsaTexto_SQL.h"
#include "printing/standalone/U_ImpressaoNotaAvulsa.h"

namespace printing {

namespace {

namespace texto_coprenta {

constexpr int kLinhasDeRegistro = 12;

// Pads on the left but doesn't cut: a figure wider than its column prints whole and pushes the
// rest of the line to the right.
QString esquerda(const QString& t, int n) { return t.rightJustified(n, QLatin1Char(' ')); }
// Pads on the right and cuts at n, so a long name can't move the columns after it.
QString direita(const QString& t, int n) { return t.leftJustified(n, QLatin1Char(' '), true); }
QString brancos(int n) { return QString(n, QLatin1Char(' ')); }
QString valor(const char* mascara, const rtl::Decimal& v, int n) { return esquerda(rtl::FormatFloat(QString::fromLatin1(mascara), v), n); }
// A line break inside a field would shift every line below it.
QString umaLinha(QString t) { return t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')); }

// Good for one note and one call of escreve(): texto_ and subtotal_ only grow and nothing clears
// them.
class Escritor {
public:
    // Keeps a reference, so the note must outlive the writer.
    explicit Escritor(const coprenta::Nota& n) : n_(n) {}

    QString escreve() {
        cabecalho(false);
        bool vencimentos = false;
        for (const coprenta::Linha& l : n_.linhas) {
            // The flag set by linha() is used up here, when another row follows, so a last page
            // with just the footer shows no carried line. With 13 items, page 1 takes twelve and
            // page 2 opens with this line before the thirteenth.
            if (transporta_ && subtotal_ != rtl::Decimal()) {
                linha(QStringLiteral("       DE TRANSPORTE") + brancos(40) + valor("##,###,##0.00", subtotal_, 12));
                transporta_ = false;
            }
            if (l.tipo == 'I') {
                // Added before the row is written, because linha() may close the page right after
                // it: the twelfth item of 10.00 must carry 120.00, not 110.00.
                subtotal_ += l.total;
                linha(QLatin1Char(' ') + valor("#,###,##0", l.quantidade, 8) + QLatin1Char(' ') + direita(umaLinha(l.descricao), 38) +
                      QLatin1Char(' ') + valor("##,###,##0.0000", l.unitario, 9) + QStringLiteral("  ") +
                      valor("#,###,##0.00", l.total, 10));
            } else if (l.tipo == 'D') {
                // A discount leaves subtotal_ alone, so the carried values count items only. The
                // widths 2 + 40 + 16 + 12 end the row at column 70, as an item's do.
                linha(QStringLiteral("  ") +
                      direita(umaLinha(l.descricao) + QStringLiteral(" (") + valor("##0.00%", l.unitario, 7) + QStringLiteral(" )"), 40) +
                      brancos(16) + valor("##,###,##0.00", l.total, 12));
            } else {
                // The heading goes once, before the first instalment, and uses up a row of the
                // page like the others.
                if (!vencimentos) linha(brancos(12) + QStringLiteral("VENCIMENTO(s):"));
                vencimentos = true;
                linha(brancos(13) + l.descricao + QStringLiteral("  -  ") + valor("##,###,##0.00", l.unitario, 12));
            }
        }
        // Up to line 30, then the footer on 31-33 and three empty lines.
        for (int i = 16 + linhas_; i < 30; ++i) vazia();
        const QString total = valor("#,###,##0.00", n_.total, 12);
        // Three footer slices of 55 give the 165; anything longer is dropped. A text of 130
        // characters prints as 55, 55 and 20.
        const QString obs = velmo::TextoEmUmaLinha(n_.observacao).left(165);
        if (obs.isEmpty()) {
            vazia();
            vazia();
            texto_ += brancos(58) + total + kFim;
        } else {
            texto_ += QLatin1Char(' ') + obs.left(55) + kFim;
            texto_ += QLatin1Char(' ') + direita(obs.mid(55, 55), 55) + kFim;
            texto_ += QLatin1Char(' ') + direita(obs.mid(110, 55), 55) + QLatin1Char(' ') + total + kFim;
        }
        for (int i = 0; i < 3; ++i) vazia();
        return texto_;
    }

private:
    void vazia() { texto_ += kFim; }

    // Writes 16 lines, counting those that hold only control codes, since each ends in CR LF; the
    // fill loop in escreve() starts from that 16. Only the row count restarts here.
    void cabecalho(bool seguinte) {
        const coprenta::Cabecalho& c = n_.cabecalho;
        // The literals are split because \x takes in each hex digit that follows it: joined, the 0
        // or the 2 would become part of the character code.
        texto_ += QStringLiteral("\x1b" "0") + kFim + QStringLiteral("\x1b" "2") + kFim + QStringLiteral("\x1bG") + kFim;
        texto_ += QStringLiteral("\x1b\x12") + brancos(69) + esquerda(c.numero, 8) + kFim;
        texto_ += QStringLiteral("\x1bH") + kFim;
        vazia();
        texto_ += brancos(60) + direita(c.cfop, 7) + kFim;
        texto_ += brancos(60) + c.emissao + kFim;
        vazia();
        vazia();
        // On a continued page the postal code stands nine columns further right.
        texto_ += brancos(8) + direita(umaLinha(c.nome), 44) + brancos(seguinte ? 13 : 4) + c.cep + kFim;
        texto_ += brancos(8) + direita(umaLinha(c.endereco), 35) + brancos(13) + direita(umaLinha(c.bairro), 17) + kFim;
        texto_ += brancos(8) + direita(umaLinha(c.cidade), 27) + brancos(21) + c.uf + kFim;
        texto_ += brancos(8) + direita(c.documento, 23) + brancos(24) + direita(c.inscricao, 16) + kFim;
        vazia();
        vazia();
        linhas_ = 0;
    }

    // A row line; a page full after it is carried at once, so that the footer always has a page
    // and no page holds more than its 12 rows.
    void linha(const QString& t) {
        texto_ += t + kFim;
        if (++linhas_ < kLinhasDeRegistro) return;
        // This line and the seven empty ones bring the page to 16 + 12 + 1 + 7 = 36. It prints
        // even while the subtotal is zero.
        texto_ += QStringLiteral("\x1b\x12     A TRANSPORTAR") + brancos(40) + valor("##,###,##0.00", subtotal_, 12) + kFim;
        for (int i = 0; i < 7; ++i) vazia();
        cabecalho(true);
        transporta_ = true;
    }

    static inline const QString kFim = QStringLiteral("\r\n");
    const coprenta::Nota& n_;
    QString texto_;
    int linhas_ = 0;
    rtl::Decimal subtotal_;  // over the whole note, each carried line shows what came before it
    bool transporta_ = false;
};

// Any person type other than J gets the CPF mask.
QString documento(const QString& cgc, const QString& tipoPessoa) {
    const QString g = Rotinas::SomenteNumeros(cgc);
    return tipoPessoa == QLatin1String("J") ? MascaraCnpj(g) : MascaraCpf(g);
}

// Reads the row q stands on without moving it; the caller drives the cursor.
coprenta::Nota leNota(platform::db::Query& q) {
    auto col = [&q](const char* c) { return q.FieldByName(QString::fromLatin1(c)).AsString(); };
    coprenta::Nota n;
    // Filled by position: eleven strings in the order Cabecalho declares them, so two swapped
    // entries would still compile and print in each other's place.
    n.cabecalho = {rtl::FormatFloat(QStringLiteral("#######0"), q.FieldByName(QStringLiteral("NOTA_SAIDA")).AsDecimal()),
                   col("CODIGO_NATUREZA_OPERACAO"),
                   q.FieldByName(QStringLiteral("DATA_EMISSAO")).IsNull()
                       ? QString()
                       : rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime()),
                   col("RAZAO_SOCIAL_CLIENTE"),
                   col("CEP_CLIENTE"),
                   col("ENDERECO_CLIENTE"),
                   col("BAIRRO_CLIENTE"),
                   col("CIDADE_CLIENTE"),
                   col("UF_CLIENTE"),
                   documento(col("CGC_CLIENTE"), col("TIPO_PESSOA")),
                   col("INSCRICAO_ESTADUAL_CLIENTE")};
    n.observacao = col("OBSERVACAO_NOTA");
    n.total = q.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal();
    platform::db::Sql linhas(QString::fromUtf8(Linhas_Coprenta_SQL));
    linhas.Bind("SEQ_NOTA", q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger());
    auto& r = linhas.Open();
    for (; !r.Eof(); r.Next()) {
        const QString tipo = r.FieldByName(QStringLiteral("TIPO")).AsString();
        // A row without a type becomes 'T', which escreve() treats as an instalment.
        n.linhas.push_back({tipo.isEmpty() ? 'T' : tipo.at(0).toLatin1(), r.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                            r.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal(), r.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal(),
                            r.FieldByName(QStringLiteral("VALOR_TOTAL")).AsDecimal()});
    }
    return n;
}

}  // namespace texto_coprenta

}  // namespace

namespace coprenta {
QString TextoNota(const Nota& nota) { return texto_coprenta::Escritor(nota).escreve(); }
}  // namespace coprenta

// Neither argument is used; the job goes through a printer object created below.
void ImpressaoNotaAvulsaCoprenta(QObject*, DotMatrixPrinter*) {
    using namespace texto_coprenta;
    platform::db::Database& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    // The marks are committed with the submission; work the caller left open is not ended here.
    ExigeSemTransacao(db);
    QString texto;
    std::vector<qint64> notas;
    {
        platform::db::Sql q(QString::fromUtf8(Notas_Coprenta_SQL));
        auto& r = q.Open();
        for (; !r.Eof(); r.Next()) {
            // The temporary Nota lives until the end of this statement, as long as the writer's
            // reference needs it.
            texto += coprenta::TextoNota(leNota(r));
            notas.push_back(r.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger());
        }
    }
    if (notas.empty()) return;

    // A folder of this call only: no other station or run reads or replaces the file.
    QTemporaryDir pasta;
    if (!pasta.isValid()) throw rtl::Exception(QStringLiteral("Não foi possível criar a pasta do arquivo da nota: %1").arg(pasta.errorString()));
    // Declared after the folder, so it is destroyed, and thereby closed, before the folder is
    // removed.
    QFile arquivo(pasta.filePath(QStringLiteral("Nota.txt")));
    // Windows-1252 uses one byte per character, which keeps the padded widths equal to printed
    // columns.
    const QByteArray bytes = rtl::ToWindows1252(texto);
    // A write can take fewer bytes than given and a flush can fail, so both are checked before
    // anything goes to the printer.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo da nota: %1").arg(arquivo.errorString()));
    arquivo.close();
    if (!arquivo.open(QIODevice::ReadOnly))
        throw rtl::Exception(QStringLiteral("Não foi possível ler o arquivo da nota: %1").arg(arquivo.errorString()));
    const QByteArray gravado = arquivo.readAll();
    arquivo.close();

    platform::print::DotMatrixPrinter porta;
    porta.UsaGerenciadorImpr = false;
    porta.PortaComunicacao = QStringLiteral("PRN");
    porta.EnviaBruto(gravado);

    // One statement marks the whole list, so the notes of a job are marked together or not at all.
    platform::db::EmTransacao(db, [&] {
        platform::db::Sql marca(QString::fromUtf8(Marca_Coprenta_SQL));
        marca.Bind("NOTAS", platform::db::ArrayText(notas));
        marca.Exec();
    });
}

}  // namespace printing
