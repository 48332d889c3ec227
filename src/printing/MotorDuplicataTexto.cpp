// The duplicate routines of the continuous text forms: each form is a table of lines (blanks,
// field, format, fit); one engine writes them, sends the file and marks the titles.
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include <functional>
#include <vector>

#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Extenso.h"
#include "platform/rtl/Format.h"
#include "printing/MotorDuplicata.h"
#include "printing/MotorDuplicataTexto_SQL.h"
#include "printing/U_ImpressaoDuplicata.h"

namespace printing {

namespace {

namespace duplicata_texto {

// Coluna reads the current row, Fixo prints dado as it stands and Extenso picks one of the three
// amount-in-words lines.
enum class Origem { Coluna, Fixo, Extenso };
// Read for Coluna parts only; valorDaParte ignores it for fixed text and amount words.
enum class Formato { Texto, Data, Nota, Valor };

struct Parte {
    int brancos = 0;  // blanks before the part
    Origem origem = Origem::Coluna;
    QString dado;     // the column, the text, or 1 to 3 for the amount-in-words lines
    Formato formato = Formato::Texto;
    bool aparado = false;  // leading and trailing blanks removed
    // 0 leaves the text at its own length, so whatever follows on the line moves with it.
    int ajuste = 0;        // padded or cut to this many characters
};

struct Linha {
    // One-based line of the form. It must stay between 1 and kLinhasPorDuplicata, because
    // duplicata uses it unchecked as index numero - 1.
    int numero;
    // Joined from left to right: a part has no column of its own, only the blanks after the part
    // before it.
    std::vector<Parte> partes;
};

// TextoDaTela runs the screen's own text with the notes' filter and falls back to the text for
// notes without titles; Vandrusel runs one complete statement.
enum class Selecao { TextoDaTela, Vandrusel };

struct Layout {
    const char* nome;
    Selecao selecao;
    // When true, the titles printed are marked after the file was sent.
    bool marca;
    std::vector<Linha> linhas;
};

// Each row yields exactly this many line ends, which keeps the next duplicate at the top of its
// own form. A change here shifts every form after the first.
constexpr int kLinhasPorDuplicata = 36;

Parte col(int brancos, const char* coluna, Formato f = Formato::Texto) {
    return {brancos, Origem::Coluna, QString::fromLatin1(coluna), f, false, 0};
}
Parte aparado(int brancos, const char* coluna, int ajuste = 0) {
    return {brancos, Origem::Coluna, QString::fromLatin1(coluna), Formato::Texto, true, ajuste};
}
Parte fixo(const char* texto) { return {0, Origem::Fixo, QString::fromLatin1(texto), Formato::Texto, false, 0}; }
Parte extenso(int brancos, int linha) { return {brancos, Origem::Extenso, QString::number(linha), Formato::Texto, false, 0}; }

// The title line: note number, amount, title number and due date after their blanks.
Linha linhaTitulo(int numero, int antesNota, int antesVencimento) {
    // With 38 blanks before the note, its six digits take columns 39 to 44 and the amount starts
    // at column 62. The amount is not padded, so the title number and the due date start further
    // right when it is longer.
    return {numero,
            {col(antesNota, "nota_saida", Formato::Nota), col(17, "valor", Formato::Valor), col(17, "numero_titulo"),
             col(antesVencimento, "data_vencimento", Formato::Data)}};
}
std::vector<Linha> linhasExtenso(int primeira, int brancos) {
    return {{primeira, {extenso(brancos, 1)}}, {primeira + 1, {extenso(brancos, 2)}}, {primeira + 2, {extenso(brancos, 3)}}};
}
// Takes the layout by value, adds the amount lines to that copy and returns it, so a form's table
// lists only its other lines.
Layout comExtenso(Layout l, int primeira, int brancos) {
    for (Linha& x : linhasExtenso(primeira, brancos)) l.linhas.push_back(std::move(x));
    return l;
}

// Built on the first call and kept for the life of the program, so the reference returned stays
// valid.
const Layout& haldrune() {
    static const Layout l = comExtenso(
        {"Haldrune", Selecao::TextoDaTela, true,
         {
             {6, {col(90, "data_emissao", Formato::Data)}},
             linhaTitulo(10, 38, 9),
             {17, {col(47, "razao_social")}},
             {18, {col(47, "endereco")}},
             {19, {aparado(47, "descricao"), col(54, "uf")}},
             {20, {col(47, "descricao"), fixo(" - "), col(0, "uf"), col(43, "cep")}},
             {21, {col(47, "endereco")}},
             {22, {col(47, "cgc"), col(43, "inscricao_estadual")}},
         }},
        25, 47);
    return l;
}

// Has its own query and marks no title, since its rows may be instalments without one. The address
// is fitted to 66 characters: after 39 blanks it ends at column 105, and with 10 more blanks the
// district starts at column 116 whatever the address length.
const Layout& vandrusel() {
    static const Layout l = comExtenso(
        {"Vandrusel", Selecao::Vandrusel, false,
         {
             {7, {col(98, "data_emissao", Formato::Data)}},
             linhaTitulo(11, 35, 13),
             {16, {col(39, "razao_social")}},
             {17, {aparado(39, "endereco", 66), col(10, "BAIRRO")}},
             {18, {aparado(39, "descricao", 62), col(3, "uf"), col(8, "cep")}},
             {19, {col(39, "descricao"), fixo(" - "), col(0, "uf")}},
             {20, {col(39, "cgc"), col(44, "inscricao_estadual")}},
         }},
        22, 39);
    return l;
}

const Layout& weskal() {
    static const Layout l = comExtenso(
        {"Weskal", Selecao::TextoDaTela, true,
         {
             {8, {col(90, "data_emissao", Formato::Data)}},
             linhaTitulo(11, 38, 9),
             {16, {col(47, "razao_social")}},
             {17, {col(47, "endereco")}},
             {18, {aparado(47, "descricao"), col(11, "uf"), col(8, "cep")}},
             {19, {col(47, "descricao"), fixo(" - "), col(0, "uf")}},
             {20, {col(47, "cgc"), col(43, "inscricao_estadual")}},
         }},
        22, 47);
    return l;
}

// The amount in words of one duplicate, in its three lines of 90.
struct LinhasExtenso {
    QString texto1, texto2, texto3;
};

// Works in a fixed order: take the value, turn line breaks into blanks, trim, fit, and put the
// leading blanks in front last, so that neither the trim nor the fit touches them.
QString valorDaParte(const LinhasExtenso& extenso, platform::db::Query& q, const Parte& p) {
    QString t;
    switch (p.origem) {
        case Origem::Fixo: t = p.dado; break;
        case Origem::Extenso: {
            // A dado other than 1 or 2 gives the third line.
            const QString& linha = p.dado == QLatin1String("1") ? extenso.texto1 : p.dado == QLatin1String("2") ? extenso.texto2 : extenso.texto3;
            t = linha.toUpper();
            break;
        }
        case Origem::Coluna: {
            const platform::db::Field& f = q.FieldByName(p.dado);
            switch (p.formato) {
                case Formato::Texto: t = f.AsString(); break;
                case Formato::Data: t = f.IsNull() ? QString() : rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), f.AsDateTime()); break;
                // Pads to six digits, so 1234 prints as 001234; a longer number keeps all its
                // digits.
                case Formato::Nota: t = rtl::FormatFloat(QStringLiteral("000000"), f.AsDecimal()); break;
                case Formato::Valor: t = rtl::FormatFloat(QStringLiteral("###,###,##0.00"), f.AsDecimal()); break;
            }
            break;
        }
    }
    // A line break inside a value would shift the form by a line.
    t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (p.aparado) t = t.trimmed();
    // Pads a short text and cuts a long one; trimming comes first so that blanks stored in front
    // of the value do not use up the width.
    if (p.ajuste > 0) t = t.leftJustified(p.ajuste, QLatin1Char(' '), true);
    return QString(p.brancos, QLatin1Char(' ')) + t;
}

// The 36 lines of the current row, each ended by CR LF.
QString duplicata(const LinhasExtenso& extenso, platform::db::Query& q, const Layout& l) {
    std::vector<QString> linhas(kLinhasPorDuplicata);
    linhas[0] = QStringLiteral("\x1b\x0f");
    for (const Linha& linha : l.linhas) {
        // Parts are appended, so two entries with the same line number would print one after the
        // other on that line.
        QString& t = linhas[size_t(linha.numero - 1)];
        for (const Parte& p : linha.partes) t += valorDaParte(extenso, q, p);
    }
    QString saida;
    for (const QString& t : linhas) saida += t + QStringLiteral("\r\n");
    return saida;
}

// The screen's duplicate text over the notes under key 0, by note number.
void abreTextoDaTela(invoicing::TF_Nota_Faturada& tela) {
    auto& q = *tela.Q_Impressao_Duplicata;
    q.Close();
    // The filter starts with "and", so the screen's text must end inside a WHERE clause; the order
    // clause has to come last.
    q.SetSql(tela.sql_impressao_duplicata + QString::fromUtf8(Duplicata_FiltroNotas_SQL) + QString::fromUtf8(Duplicata_Ordem_SQL));
    q.Open();
}

void seleciona(invoicing::TF_Nota_Faturada& tela, const Layout& l) {
    auto& q = *tela.Q_Impressao_Duplicata;
    if (l.selecao == Selecao::Vandrusel) {
        q.Close();
        q.SetSql(QString::fromUtf8(Duplicata_Vandrusel_SQL));
        q.Open();
        return;
    }
    abreTextoDaTela(tela);
    // A butcher load bills its notes without titles: their duplicates come from the notes.
    if (!q.IsEmpty() || !CargaSemTitulos(tela)) return;
    // Stored in the screen's field because abreTextoDaTela builds its statement from there. The
    // second run gets the same notes' filter and order.
    tela.sql_impressao_duplicata = tela.Q_DuplicataSemTitulo->SqlText();
    abreTextoDaTela(tela);
}

// Every duplicate of the rows, in the form, sent to the printer; then the titles marked when the
// form marks them. `extenso` gives a row's amount in words (the screen keeps its own).
void imprimeLinhas(platform::db::Query& q, const Layout& l, const platform::print::DotMatrixPrinter& impressora,
                   const std::function<LinhasExtenso(const rtl::Decimal&)>& extenso) {
    // The whole run is built in memory first: a row that fails to format throws before anything is
    // sent or marked.
    QString texto;
    std::vector<long long> titulos;
    for (q.First(); !q.Eof(); q.Next()) {
        texto += duplicata(extenso(q.FieldByName(QStringLiteral("valor")).AsDecimal()), q, l);
        if (!l.marca) continue;
        // Looked up with FindField because a statement may lack the column; such rows, and those
        // with a null or zero key, print without being marked.
        const platform::db::Field* titulo = q.FindField(QStringLiteral("sequencial_titulo_receber"));
        if (titulo && !titulo->IsNull() && titulo->AsInteger() != 0) titulos.push_back(titulo->AsInteger());
    }
    texto += QStringLiteral("\x1b\x12\r\n");

    // A file of the user's own, never one another station or print shares.
    QTemporaryFile arquivo(QDir::temp().filePath(QStringLiteral("Dup-XXXXXX.txt")));
    const QByteArray bytes = rtl::ToWindows1252(texto);
    // A short write counts as a failure, so a truncated file is never sent.
    if (!arquivo.open() || arquivo.write(bytes) != bytes.size() || !arquivo.flush())
        throw rtl::Exception(QStringLiteral("Não foi possível gravar o arquivo das duplicatas: %1").arg(arquivo.errorString()));
    // Writing left the position at the end of the file, where readAll would return nothing.
    arquivo.seek(0);
    impressora.EnviaBruto(arquivo.readAll());

    // Reached only when the send did not throw, so a failed send leaves the titles' status
    // unchanged.
    for (long long t : titulos) {
        platform::db::Sql s(QString::fromUtf8(Duplicata_Marca_SQL));
        s.Param(QStringLiteral("p_sequencial_titulo_receber")).setAsInteger(t);
        s.Exec();
    }
}

// Cuts by position, not at words: 100 characters give 90, 10 and an empty line, and anything past
// 270 is dropped.
LinhasExtenso emLinhas(const QString& extenso) { return {extenso.mid(0, 90), extenso.mid(90, 90), extenso.mid(180, 90)}; }

// Joins the screen to the engine. The callback runs once per row and also stores the words and
// their three lines in the screen's fields, which end up holding the last row's amount.
void executa(VariavelNotaFaturada* variavel, const Layout& l) {
    invoicing::TF_Nota_Faturada& tela = TelaDasDuplicatas(variavel);
    seleciona(tela, l);
    imprimeLinhas(*tela.Q_Impressao_Duplicata, l, *tela.RDPrintDup, [&tela](const rtl::Decimal& valor) {
        tela.Extenso1.Value = valor;
        tela.extenso = tela.Extenso1.Text();
        const LinhasExtenso e = emLinhas(tela.extenso);
        tela.texto1 = e.texto1;
        tela.texto2 = e.texto2;
        tela.texto3 = e.texto3;
        return e;
    });
}

}  // namespace duplicata_texto

}  // namespace

// Turns a closed screen into a message for the user before anything dereferences it.
invoicing::TF_Nota_Faturada& TelaDasDuplicatas(VariavelNotaFaturada* variavel) {
    if (!variavel || !variavel->Assigned())
        throw rtl::Exception(QStringLiteral("A tela de notas faturadas não está aberta: não há duplicatas para imprimir."));
    return **variavel;
}

// Answers false when the notes query is closed or empty, as there is then no load number to look
// up. Otherwise it counts by the load of the notes query's current row.
bool CargaSemTitulos(invoicing::TF_Nota_Faturada& tela) {
    if (!tela.Q_Nota_Fiscal->Active() || tela.Q_Nota_Fiscal->IsEmpty()) return false;
    auto& m = *tela.Q_VerificaMarchant;
    m.Close();
    m.ParamByName(QStringLiteral("sequencial_romaneio")).setValue(tela.Q_Nota_Fiscal->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value());
    m.Open();
    return m.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0;
}

void ImpressaoDuplicataHaldrune(VariavelNotaFaturada* tela) { duplicata_texto::executa(tela, duplicata_texto::haldrune()); }

// Prints without the screen: the notes come from the key chaveNotas instead of key 0, and the
// amount in words is computed directly, so no screen field is read or changed.
void ImprimeDuplicatasHaldrune(const QString& sql, int chaveNotas, const platform::print::DotMatrixPrinter& impressora) {
    platform::db::Sql s(sql + QString::fromUtf8(Duplicata_FiltroChave_SQL) + QString::fromUtf8(Duplicata_Ordem_SQL), platform::db::Params{{"CHAVE_NOTAS", chaveNotas}});
    duplicata_texto::imprimeLinhas(s.Open(), duplicata_texto::haldrune(), impressora,
                                   [](const rtl::Decimal& valor) { return duplicata_texto::emLinhas(rtl::Extenso(valor)); });
}
void ImpressaoDuplicataVandrusel(VariavelNotaFaturada* tela) { duplicata_texto::executa(tela, duplicata_texto::vandrusel()); }
void ImpressaoDuplicataWeskal(VariavelNotaFaturada* tela) { duplicata_texto::executa(tela, duplicata_texto::weskal()); }

}  // namespace printing
