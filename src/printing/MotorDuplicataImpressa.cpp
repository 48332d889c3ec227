// The duplicate routines printed at fixed lines and columns of the screen's duplicate printer,
// one job per duplicate: each form is a table of (line, column, pitch, content).
#include <QDate>

#include <functional>
#include <vector>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Nota_Faturada.h"
#include "invoicing/U_Nota_Faturada_Duplicata_SQL.h"
#include "platform/db/Sql.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "printing/MotorDuplicata.h"
#include "printing/MotorDuplicataImpressa_SQL.h"
#include "printing/MotorDuplicataTexto_SQL.h"
#include "printing/U_ImpressaoDuplicata.h"

namespace printing {

namespace {

namespace duplicata_impressa {

using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;
namespace Fonte = platform::print::Fonte;

// One duplicate being composed: its row, its amount and what the form reads besides.
struct Duplicata {
    // Both references are borrowed, so a Duplicata lives no longer than the loop step that builds
    // it. The column readers below see whatever row q stands on.
    invoicing::TF_Nota_Faturada& tela;
    Query& q;
    // Passed in rather than read from the row, because the routines differ: Dastrova gives the
    // title's own amount, Ostravel the amount multiplied by the price index.
    Decimal valor;
    Query* rural = nullptr;  // Dastrova: the rural property of the title's sale, when there is one
    QString acordo;          // Dastrova: the agreement note

    QString texto(const char* coluna) const { return q.FieldByName(QString::fromLatin1(coluna)).AsString(); }
    Decimal numero(const char* coluna) const { return q.FieldByName(QString::fromLatin1(coluna)).AsDecimal(); }
    // A null column becomes an invalid date, which the free function data() turns into an empty
    // text, so the box stays blank.
    QDate data(const char* coluna) const {
        const auto& f = q.FieldByName(QString::fromLatin1(coluna));
        return f.IsNull() ? QDate() : f.AsDateTime().date();
    }
    // The rural property's column when it is not empty, else the row's.
    QString daPropriedade(const char* coluna, const char* senao) const {
        // Ostravel passes no property, and a title without one gives an empty query; both fall
        // through to the row. The choice is made column by column: a property with an address but
        // no cep prints its own address beside the customer's cep.
        if (rural && !rural->IsEmpty()) {
            const QString t = rural->FieldByName(QString::fromLatin1(coluna)).AsString();
            if (!t.isEmpty()) return t;
        }
        return texto(senao);
    }
};

// One box of a form. The content is a function of the duplicate, so a table holds no data of its
// own and serves every row; an empty result prints nothing.
struct Campo {
    int linha, coluna;
    unsigned opcoes;  // 0: the page's default pitch
    std::function<QString(const Duplicata&)> conteudo;
};

QString data(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }

// The day format is the only difference between the forms: for 7 May, "dd" gives 07 and "d" gives
// 7, followed by the month's name in capitals and the four-digit year.
QString porExtenso(const QDate& d, const char* formatoDia) {
    return d.toString(QString::fromLatin1(formatoDia)) + QStringLiteral(" DE ") + velmo::RetornaNomeMes(d.month()).toUpper() +
           QStringLiteral(" DE ") + d.toString(QStringLiteral("yyyy"));
}

// A title due on its issue date prints "C/Apresen." instead of the date. The validity test has to
// come first: two missing dates compare equal and would otherwise print as due on presentation,
// where now the box stays empty.
QString vencimento(const Duplicata& d) {
    const QDate v = d.data("data_vencimento");
    return v.isValid() && v == d.data("data_emissao") ? QStringLiteral("C/Apresen.") : data(v);
}

// The mask gives a thousands separator and two decimals, so 1234.5 takes eight characters before
// RetRec sets it in the width of the box.
QString moeda(const Decimal& v, int largura) { return invoicing::RetRec(rtl::FormatFloat(QStringLiteral(",0.00"), v), largura); }

// The stored registration's digits, read as a number, in the CNPJ mask for a legal person and
// the CPF mask otherwise; a text without digits raises.
QString registro(const Duplicata& d) {
    // The loop below stops at one character, so "000" is reduced to "0" and not to an empty text.
    QString digitos = Rotinas::SomenteNumeros(d.texto("cgc"));
    while (digitos.size() > 1 && digitos.startsWith(QLatin1Char('0'))) digitos.remove(0, 1);
    QString formatado;
    if (d.texto("tipo_pessoa") == QLatin1String("J")) return velmo::FormataCNPJ(digitos, formatado);
    return velmo::FormataCPF(digitos, formatado);
}

// The amount in words filled with asterisks, in three lines of 43.
void extenso(invoicing::TF_Nota_Faturada& tela, const Decimal& valor) {
    // The Extenso1 control does the spelling: it takes the value and gives back the words as its
    // text. The result stays in the screen's texto1 to texto3, where the form tables read it, so
    // this must run before the fields of the same duplicate are evaluated.
    tela.Extenso1.Value = valor;
    // Three lines of 43 take 129 characters, so 135 asterisks fill them however short the words
    // are. Words of 50 characters give a full first line, then the last 7, a space and 35
    // asterisks, then 43 asterisks. Anything past character 129 is not printed.
    tela.extenso = (tela.Extenso1.Text() + QLatin1Char(' ') + QString(135, QLatin1Char('*'))).trimmed();
    tela.texto1 = tela.extenso.mid(0, 43);
    tela.texto2 = tela.extenso.mid(43, 43);
    tela.texto3 = tela.extenso.mid(86, 43);
}
// Capitals and accent removal are applied only as the line is printed; the screen keeps the text
// as Extenso1 gave it.
QString linhaExtenso(const QString& t) { return Rotinas::RemoveAcentos(t.toUpper()); }

// Built once and reused for every duplicate, which works because the functions capture nothing and
// take all they need from their argument. The column names must exist in Duplicata_Dastrova_SQL
// or, through daPropriedade, in the rural property query.
const std::vector<Campo>& dastrova() {
    static const std::vector<Campo> c = {
        {7, 56, 0, [](const Duplicata& d) { return porExtenso(d.data("data_emissao"), "dd"); }},
        {9, 7, 0, [](const Duplicata& d) { return velmo::RetornaNomeMes(d.data("data_emissao").month()).toUpper(); }},
        {9, 22, 0, [](const Duplicata& d) { return d.data("data_emissao").toString(QStringLiteral("yyyy")); }},
        {11, 29, Fonte::comp17, [](const Duplicata& d) { return d.texto("numero_titulo"); }},
        {11, 38, 0, [](const Duplicata&) { return QStringLiteral("R$"); }},
        {11, 41, 0, [](const Duplicata& d) { return moeda(d.valor, 10); }},
        {11, 53, Fonte::comp17, [](const Duplicata& d) { return d.texto("numero_titulo"); }},
        {11, 62, Fonte::comp12, vencimento},
        {13, 36, Fonte::comp17,
         [](const Duplicata& d) {
             return d.numero("abatimento") > Decimal() ? QStringLiteral("R$ ") + d.texto("abatimento") + QLatin1Char(' ') + d.acordo
                                                      : QString();
         }},
        {13, 38, 0,
         [](const Duplicata& d) {
             // The exact opposite of the rebate's test, because this field starts at column 38,
             // inside the rebate text that starts at 36.
             return d.numero("abatimento") <= Decimal() && d.numero("desconto") > Decimal() ? d.texto("desconto") : QString();
         }},
        {13, 60, 0,
         [](const Duplicata& d) {
             // Repeats the discount's condition so that the date never appears without its amount;
             // change the two together.
             return d.numero("abatimento") <= Decimal() && d.numero("desconto") > Decimal() ? data(d.data("data_desconto"))
                                                                                           : QString();
         }},
        {14, 38, Fonte::comp17, [](const Duplicata& d) { return d.tela.CondEspeciais; }},
        {15, 39, 0, [](const Duplicata& d) { return d.texto("razao_social"); }},
        {16, 39, 0, [](const Duplicata& d) { return d.daPropriedade("endereco", "endereco"); }},
        {17, 39, 0, [](const Duplicata& d) { return d.daPropriedade("cidade", "descricao"); }},
        {17, 66, Fonte::comp17, [](const Duplicata& d) { return d.daPropriedade("cep", "cep"); }},
        {17, 77, Fonte::comp17, [](const Duplicata& d) { return d.daPropriedade("uf", "uf") + QLatin1Char(' '); }},
        {18, 39, Fonte::comp17, [](const Duplicata& d) { return d.texto("praca_pagamento").left(70); }},
        {19, 39, Fonte::comp17, [](const Duplicata& d) { return d.texto("bairro_cobranca").left(50); }},
        {20, 39, Fonte::comp17, registro},
        {20, 66, Fonte::comp17, [](const Duplicata& d) { return d.daPropriedade("inscricao_produtor", "inscricao_estadual"); }},
        {22, 38, 0, [](const Duplicata& d) { return linhaExtenso(d.tela.texto1); }},
        {23, 38, 0, [](const Duplicata& d) { return linhaExtenso(d.tela.texto2); }},
        {24, 38, 0, [](const Duplicata& d) { return linhaExtenso(d.tela.texto3); }},
        {31, 29, 0, [](const Duplicata& d) { return d.texto("nota_dia_saida").trimmed().isEmpty() ? QString() : d.texto("nota_dia_saida"); }},
        {32, 29, 0, [](const Duplicata& d) { return d.texto("descricao_especie_cobranca"); }},
        {33, 29, 0, [](const Duplicata& d) { return (QStringLiteral("REPRESENTANTE.: ") + d.texto("representante")).left(52); }},
    };
    return c;
}

const std::vector<Campo>& ostravel() {
    static const std::vector<Campo> c = {
        {7, 39, 0, [](const Duplicata& d) { return porExtenso(d.data("data_emissao"), "d"); }},
        {12, 3, 0, [](const Duplicata&) { return QStringLiteral("R$"); }},
        {12, 5, 0, [](const Duplicata& d) { return moeda(d.numero("valor_nota_saida"), 10); }},
        {12, 16, 0, [](const Duplicata& d) { return d.texto("nota_saida"); }},
        {12, 28, 0, [](const Duplicata&) { return QStringLiteral("R$"); }},
        {12, 30, 0, [](const Duplicata& d) { return moeda(d.valor, 10); }},
        {12, 41, 0, [](const Duplicata& d) { return d.texto("numero_titulo"); }},
        {12, 53, Fonte::comp12, vencimento},
        {14, 28, 0, [](const Duplicata& d) { return d.texto("desconto"); }},
        {14, 43, Fonte::comp12, [](const Duplicata&) { return QStringLiteral("_"); }},
        {14, 50, 0, [](const Duplicata& d) { return data(d.data("data_desconto")); }},
        {14, 50, Fonte::comp12, [](const Duplicata& d) { return d.data("data_desconto").isValid() ? QString() : QStringLiteral("_"); }},
        {18, 27, 0, [](const Duplicata& d) { return d.texto("razao_social"); }},
        {19, 27, 0, [](const Duplicata& d) { return d.texto("endereco_cobranca"); }},
        {20, 27, 0, [](const Duplicata& d) { return d.texto("praca_pagamento"); }},
        {20, 63, Fonte::comp17, [](const Duplicata& d) { return d.texto("uf_cobranca") + QLatin1Char(' '); }},
        {21, 27, 0, [](const Duplicata& d) { return d.texto("praca_pagamento"); }},
        {21, 63, Fonte::comp17, [](const Duplicata& d) { return d.texto("cep_cobranca"); }},
        {22, 27, Fonte::comp17, registro},
        {22, 59, Fonte::comp17, [](const Duplicata& d) { return d.texto("inscricao_estadual"); }},
        {24, 28, 0, [](const Duplicata& d) { return linhaExtenso(d.tela.texto1); }},
        {25, 28, 0, [](const Duplicata& d) { return linhaExtenso(d.tela.texto2); }},
        {26, 28, 0, [](const Duplicata& d) { return linhaExtenso(d.tela.texto3); }},
        {30, 27, 0, [](const Duplicata& d) { return moeda(d.numero("mora_diaria"), 5); }},
        {32, 23, 0, [](const Duplicata& d) { return d.data("data_emissao").toString(QStringLiteral("dd")); }},
        {32, 29, 0, [](const Duplicata& d) { return d.data("data_emissao").toString(QStringLiteral("MM")); }},
        {32, 35, 0, [](const Duplicata& d) { return d.data("data_emissao").toString(QStringLiteral("yyyy")); }},
    };
    return c;
}

// Prints one duplicate into the job the caller has already opened; closing or abandoning that job
// stays with the caller.
void compoe(platform::print::DotMatrixPrinter& p, const std::vector<Campo>& campos, const Duplicata& d) {
    // Must come before the loop: the tables read the amount in words from the screen, which would
    // still hold the previous duplicate's.
    extenso(d.tela, d.valor);
    for (const Campo& c : campos) {
        const QString t = c.conteudo(d);
        // Skipping empty texts is what lets alternative fields share a position in the tables.
        if (t.isEmpty()) continue;
        if (c.opcoes)
            p.ImpF(c.linha, c.coluna, t, c.opcoes);
        else
            p.Imp(c.linha, c.coluna, t);
    }
}

// The title's remark rows, from line 13 down.
void observacoes(platform::print::DotMatrixPrinter& p, invoicing::TF_Nota_Faturada& tela, const QVariant& titulo) {
    // The caller has set this query's text beforehand; only the parameter changes here. Closing
    // first makes the next Open run again for the new title.
    auto& o = *tela.Q_Titulo_Observacao;
    o.Close();
    o.ParamByName(QStringLiteral("sequencial_titulo_receber")).setValue(titulo);
    o.Open();
    int linha = 13;
    for (o.First(); !o.Eof(); o.Next(), ++linha) {
        const QString textos[] = {o.FieldByName(QStringLiteral("observacao1")).AsString(),
                                  o.FieldByName(QStringLiteral("observacao2")).AsString(),
                                  o.FieldByName(QStringLiteral("observacao3")).AsString()};
        // Column 2 leaves three characters before column 5, that one eight before 13, and that one
        // four before the amount at 17. The amount is printed for every row, even one without
        // texts, and its ten columns end at 26, left of the form's own fields, which start at
        // column 29 or beyond on these lines.
        const int colunas[] = {2, 5, 13};
        for (int i = 0; i < 3; ++i)
            if (!textos[i].isEmpty()) p.Imp(linha, colunas[i], textos[i]);
        p.Imp(linha, 17,
              invoicing::RetRec(rtl::FormatFloat(QStringLiteral("0.00"), o.FieldByName(QStringLiteral("observacao4")).AsDecimal()), 10));
    }
}

// Uses a statement of its own, so the list being walked in executaDastrova, its only caller, stays
// open and on its row.
void marca(const QVariant& titulo) {
    Sql s(QString::fromUtf8(Duplicata_Marca_SQL));
    s.Param(QStringLiteral("p_sequencial_titulo_receber")).setValue(titulo);
    s.Exec();
}

void executaDastrova(VariavelNotaFaturada* variavel) {
    invoicing::TF_Nota_Faturada& tela = TelaDasDuplicatas(variavel);
    // The question is asked once per screen, not per run or per duplicate; the flag and the answer
    // stay on the screen.
    if (!tela.VerificouCondEspeciais) {
        const QString resposta = platform::ui::InputBox(QStringLiteral("Condições Especiais"), QString(), QStringLiteral("5,00%"));
        tela.CondEspeciais = resposta.trimmed().isEmpty()
                                 ? QString()
                                 : QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE %S AO MES").replace(QStringLiteral("%S"), resposta);
        tela.VerificouCondEspeciais = true;
    }
    auto& q = *tela.Q_Impressao_Duplicata;
    q.Close();
    q.SetSql(QString::fromUtf8(Duplicata_Dastrova_SQL));
    q.Open();
    // Set once before the loop, because observacoes only changes the parameter and reopens.
    tela.Q_Titulo_Observacao->Close();
    tela.Q_Titulo_Observacao->SetSql(QString::fromUtf8(invoicing::Q_Titulo_Observacao_SQL));
    // One query reopened for each title. It is declared outside the loop because each Duplicata
    // keeps a pointer to it.
    Query rural;
    rural.SetSql(QString::fromUtf8(Duplicata_PropriedadeRural_SQL));

    auto& p = *tela.RDPrintDup;
    for (q.First(); !q.Eof(); q.Next()) {
        const QVariant titulo = q.FieldByName(QStringLiteral("sequencial_titulo_receber")).Value();
        // Each title gets a job of its own, opened before anything is composed, so that a failure
        // or a cancelled set-up touches that title alone.
        p.Abrir();
        try {
            Sql acordo(QString::fromUtf8(Duplicata_AcordoComercial_SQL));
            acordo.Param(QStringLiteral("p_sequencial_titulo_receber")).setValue(titulo);
            rural.Close();
            rural.ParamByName(QStringLiteral("p_sequencial_titulo_receber")).setValue(titulo);
            rural.Open();
            Duplicata d{tela, q, q.FieldByName(QStringLiteral("valor")).AsDecimal(), &rural, acordo.Text()};
            compoe(p, dastrova(), d);
            observacoes(p, tela, titulo);
        } catch (...) {
            // Drops the half-composed job before passing the error on. The error ends the run, and
            // the titles marked in earlier steps stay marked.
            p.Abandonar();
            throw;
        }
        // A cancelled set-up prints nothing of this duplicate and leaves it waiting.
        if (!p.Setup()) {
            p.Abandonar();
            continue;
        }
        p.Fechar();
        // Marked only once its job went to the printer.
        if (p.Enviado()) marca(titulo);
    }
}

void executaOstravel(VariavelNotaFaturada* variavel) {
    invoicing::TF_Nota_Faturada& tela = TelaDasDuplicatas(variavel);
    auto& q = *tela.Q_Impressao_Duplicata_Ostravel;
    q.Close();
    q.Open();
    // Both conditions are needed: an empty list alone may just mean there is nothing to print, and
    // only loads billed without titles have the other source.
    if (q.IsEmpty() && CargaSemTitulos(tela)) {
        q.Close();
        // The pieces must be joined in this order, the screen's base text, the filter on the
        // notes, then the ordering, since they form one statement.
        q.SetSql(tela.Q_DuplicataSemTitulo->SqlText() + QString::fromUtf8(Duplicata_FiltroNotas_SQL) +
                 QString::fromUtf8(Duplicata_Ordem_SQL));
        q.Open();
    }
    auto& p = *tela.RDPrintDup;
    for (q.First(); !q.Eof(); q.Next()) {
        // A title without a price index is in the national currency (index 1), as its slip reads it.
        Decimal fator(1);
        const auto& titulo = q.FieldByName(QStringLiteral("sequencial_titulo_receber"));
        // A row without a title has no index to look up and keeps the factor 1.
        if (!titulo.IsNull()) {
            Sql indice(QString::fromUtf8(Duplicata_ValorIndice_SQL));
            indice.Param(QStringLiteral("p_sequencial_titulo_receber")).setValue(titulo.Value());
            auto& i = indice.Open();
            // No row comes back for a title without an index, so the factor stays 1. With an index
            // worth 5.25, a duplicate of 100 prints as 525, in figures and in words.
            if (!i.IsEmpty()) fator = i.Fields(0).AsDecimal();
        }
        const Decimal valor = q.FieldByName(QStringLiteral("valor_duplicata")).AsDecimal() * fator;
        p.Abrir();
        // Here the set-up comes before composing, unlike in Dastrova, so a cancelled one skips the
        // duplicate before any of it is composed, and the loop goes on with the next.
        if (!p.Setup()) {
            p.Abandonar();
            continue;
        }
        try {
            // Without a rural property or agreement note, which this form's table does not read.
            compoe(p, ostravel(), Duplicata{tela, q, valor, nullptr, QString()});
        } catch (...) {
            p.Abandonar();
            throw;
        }
        p.Fechar();
    }
}

}  // namespace duplicata_impressa

}  // namespace

void ImpressaoDuplicataDastrova(VariavelNotaFaturada* tela) { duplicata_impressa::executaDastrova(tela); }
void ImpressaoDuplicataOstravel(VariavelNotaFaturada* tela) { duplicata_impressa::executaOstravel(tela); }

}  // namespace printing
