// The freight rules of the numbered one-page forms: the ICMS summary, plain or with the freight's
// base and ICMS taken out of its rows and shown on a line of their own, and the transport-service
// block of a company that prints the freight under a base percentage; and the lower item area of a
// form without page break: the discount summary, the body text in pieces, the closing lines.
#include <QSettings>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Format.h"
#include "printing/MotorNotaSaida_SQL.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;

namespace {

// Reads an amount without failing: a null, closed or exhausted query, a missing column and a NULL
// field all give 0. The callers below therefore compare with 0 directly, and 0 also means "not
// set" for the parameters they read.
rtl::Decimal decimal(Query* q, const char* coluna) {
    Field* f = q && q->Active() && !q->Eof() ? q->FindField(QLatin1String(coluna)) : nullptr;
    return f && !f->IsNull() ? f->AsDecimal() : rtl::Decimal(0);
}

// Formats first and pads afterwards, so amounts of different sizes end in the same column. The
// default width of 12 is that of the default mask filled up, as in 9,999,999.99.
QString moeda(const rtl::Decimal& v, const QString& mascara = QStringLiteral("#,###,##0.00"), int largura = 12) {
    return Rotinas::AlinhaDireita(rtl::FormatFloat(mascara, v), largura);
}

}  // namespace

namespace {

// The line of the first rule whose count is not below `n` (0: no upper bound).
int linhaPorContagem(const std::vector<LinhaPorLinhas>& regras, int n, int padrao) {
    for (const LinhaPorLinhas& r : regras)
        if (r.ateLinhas == 0 || n <= r.ateLinhas) return r.linha;
    // Reached when the list is empty or the count exceeds each limit; the caller's default then
    // decides.
    return padrao;
}

// Tells whether the company of the current note is in branch SOAP. The branch text is trimmed
// before the comparison, which is case-sensitive.
bool ramoSoap(Query* n) {
    return velmo::RetornaRamoAtividade(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()).trimmed() ==
           QLatin1String("SOAP");
}

}  // namespace

// Receives from executaBlocoFrete the blocks that are not its own. ResumoDesconto and TextosFinais
// place themselves by e_->linhaCorrente and move it, so the order of the blocks in the layout
// decides where the later ones land.
void MotorNotaSaida::executaBlocoAreaInferior(const Bloco& b) {
    Query* n = fonte_->Notas();
    switch (b.tipo) {
        case TipoBloco::ResumoDesconto: {
            const rtl::Decimal desconto = decimal(n, "DESCONTO_PROMOCIONAL");
            if (desconto > rtl::Decimal(0)) {
                // The number of printed item rows picks the line; without a matching rule the
                // summary starts on the current line.
                const int l = linhaPorContagem(b.linhasTexto, e_->linhasItens, e_->linhaCorrente);
                const rtl::Decimal subtotal = decimal(fonte_->Itens(), "TOTAL_PRODUTOS");
                const int rotulo = b.colunas[0], valor = b.colunas[1];
                const QString m = QStringLiteral("###,###,##0.00");
                imprime(l, rotulo, QStringLiteral("SUBTOTAL.........: "), b.fonte);
                imprime(l, valor, invoicing::RetRec(rtl::FormatFloat(m, subtotal), 10), b.fonte);
                imprime(l + 1, rotulo, QStringLiteral("DESCONTO (") + rtl::FormatFloat(QStringLiteral("##0.00"), desconto) + QStringLiteral("%) :"),
                        b.fonte);
                // The discount is a percentage of the subtotal: 1,000.00 at 5 gives 5,000 / 100 =
                // 50.00.
                imprime(l + 1, valor, invoicing::RetRec(rtl::FormatFloat(m, (subtotal * desconto).divide(rtl::Decimal(100), 6)), 10),
                        b.fonte);
                imprime(l + 2, valor, QStringLiteral("................. "), b.fonte);
                imprime(l + 3, rotulo, QStringLiteral("VALOR TOTAL......: "), b.fonte);
                // The total is the one stored in the note, not the subtotal less the discount
                // printed above it.
                imprime(l + 3, valor, invoicing::RetRec(rtl::FormatFloat(m, decimal(n, "VALOR_TOTAL")), 10), b.fonte);
                // The summary spans four lines, l to l + 3, and the current line is left on its
                // last one.
                e_->linhaCorrente = l + 3;
            }
            // Runs with or without a discount, so that the next block starts on a line fixed by
            // the item count. The default of 0 means that no rule matched and keeps the current
            // line.
            const int seguinte = linhaPorContagem(b.linhasSeguintes, e_->linhasItens, 0);
            if (seguinte > 0) e_->linhaCorrente = seguinte;
            break;
        }
        case TipoBloco::TextoCorpoPecas: {
            Field& corpo = n->FieldByName(QStringLiteral("OBSERVACOES_CORPO"));
            // A NULL body prints nothing; otherwise the block's pieces say how the text is divided
            // over the form.
            if (!corpo.IsNull()) imprimePecas(corpo.AsString(), b.pecas, b.fonte);
            break;
        }
        case TipoBloco::TextosFinais: {
            // Finds the fixed lines of a key. The layout must list the key; its lines are then the
            // default for the installation's setting of the same name. For a key the layout lacks,
            // the list is empty and the setting is not read.
            auto fixo = [&](const char* nome) {
                for (const auto& [chave, linhas] : b.textosFixos)
                    if (chave == QLatin1String(nome))
                        return QSettings().value(QStringLiteral("ImpressaoNotaSaida/%1/%2").arg(layout_.nome, chave), linhas).toStringList();
                return QStringList();
            };
            // Works on a local line that is advanced before each print, so a text that does not
            // apply leaves no gap.
            int linha = e_->linhaCorrente;
            platform::db::Sql st(Base_Icms_Empresa6_SQL);
            Query& r = st.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Open();
            // Only the first row is used. Without a row the base line is left out and the next
            // text moves up into its place.
            if (!r.Eof())
                imprime(++linha, b.coluna,
                        QStringLiteral("BASE ICMS(R$ ") + rtl::FormatFloat(QStringLiteral("##,###,##0.00"), decimal(&r, "BASE_CALCULO")) +
                            QLatin1Char(')'),
                        b.fonte);
            if (ramoSoap(n))
                for (const QString& t : fixo("TextoSoap")) imprime(++linha, b.coluna, t, b.fonte);
            for (const QString& t : fixo("TextoCanhoto")) imprime(++linha, b.coluna, t, b.fonte);
            // The order's number, region and date share this one line as three separate prints.
            // The last two go to the fixed columns 33 and 38, whatever the block's column is.
            ++linha;
            imprime(linha, b.coluna, QStringLiteral("Pedido No. - ") + n->FieldByName(QStringLiteral("NUMERO_PEDIDO")).AsString(), b.fonte);
            imprime(linha, 33, QStringLiteral(" - ") + n->FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).AsString(), b.fonte);
            Field& data = n->FieldByName(QStringLiteral("DATA_PEDIDO"));
            imprime(linha, 38, QStringLiteral(" - ") + (data.IsNull() ? QString() : rtl::DateToStr(data.AsDate())), b.fonte);
            e_->linhaCorrente = linha;
            break;
        }
        default: break;
    }
}

// Fills in the value of a field known by name. True means that `t` was set; false, with `t`
// untouched, means that the name is not one of those handled here.
bool MotorNotaSaida::valorFrete(const QString& nome, const Campo& c, QString& t) {
    Query* n = fonte_->Notas();
    // With substitution a company outside branch SOAP prints no own ICMS.
    auto semIcmsProprio = [&] { return decimal(n, "BASE_ICMS_SUBSTITUICAO") > rtl::Decimal(0) && !ramoSoap(n); };
    if (nome == QLatin1String("base_icms_propria")) {
        // The literal zero goes around the field's mask, so it reads 0,00 whatever the mask is.
        t = semIcmsProprio() ? QStringLiteral("0,00") : rtl::FormatFloat(c.mascara, decimal(n, "BASE_ICMS"));
    } else if (nome == QLatin1String("icms_destacado")) {
        // The ICMS prints only when DESTACA_ICMS is exactly 1; a NULL there reads as 0 and gives
        // 0,00.
        t = semIcmsProprio() || decimal(n, "DESTACA_ICMS") != rtl::Decimal(1) ? QStringLiteral("0,00")
                                                                              : rtl::FormatFloat(c.mascara, decimal(n, "IMPOSTO_ICMS"));
    } else if (nome == QLatin1String("frete_serosa")) {
        t = decimal(n, "CATEGORIA_SEROSA") == rtl::Decimal(1) ? rtl::FormatFloat(c.mascara, decimal(n, "FRETE")) : QStringLiteral("0,00");
    } else if (nome == QLatin1String("especie_ou_diversos")) {
        const QString e = n->FieldByName(QStringLiteral("ESPECIE_VOLUMES")).AsString();
        // Trimming serves the test alone: a kind made of blanks becomes DIVERSOS, while any other
        // prints with the spaces it was stored with.
        t = e.trimmed().isEmpty() ? QStringLiteral("DIVERSOS") : e;
    } else if (nome == QLatin1String("peso_liquido_itens_ou_nota")) {
        Query* p = tela_->Q_PesoNota;
        // The query belongs to the screen and may still hold another note's result, so it is
        // closed before the parameter changes and opened again for this note.
        p->Close();
        p->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        p->Open();
        const rtl::Decimal itens = decimal(p, "PESO_LIQUIDO");
        // The weight summed from the items wins when it is above 0. With no row, a NULL or a zero
        // sum, the weight typed in the note is used.
        t = rtl::FormatFloat(c.mascara, itens > rtl::Decimal(0) ? itens : decimal(n, "PESO_LIQUIDO"));
    } else {
        return false;
    }
    return true;
}

// The counterpart of valorFrete for conditions: the return value says whether the name is known
// here, and `r` carries the answer. `r` must not be read after a false return.
bool MotorNotaSaida::condicaoFrete(const QString& nome, bool& r) {
    Query* n = fonte_->Notas();
    Query* par = fonte_->Parametros();
    if (nome == QLatin1String("imprime_tipo_nota")) {
        const rtl::Decimal t = decimal(par, "IMPRIME_TIPO_NOTA");
        r = t == rtl::Decimal(1) || t == rtl::Decimal(3);
    } else if (nome == QLatin1String("ipi_nota") || nome == QLatin1String("sem_ipi_nota")) {
        // Comparing two truths serves a name and its opposite in one line. With the parameter at
        // 1, ipi_nota gives true == true and sem_ipi_nota gives true == false; with it at 0 or
        // NULL the answers swap.
        r = (decimal(par, "IMPRIME_IPI_NOTA") == rtl::Decimal(1)) == (nome == QLatin1String("ipi_nota"));
    } else if (nome == QLatin1String("pessoa_juridica") || nome == QLatin1String("pessoa_nao_juridica")) {
        // Built like the IPI pair above; any person type other than J counts as not juridical.
        r = (n->FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == QLatin1String("J")) == (nome == QLatin1String("pessoa_juridica"));
    } else if (nome == QLatin1String("empresa_60")) {
        r = n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger() == 60;
    } else {
        return false;
    }
    return true;
}

// Prints the ICMS summary or the transport-service block, and hands other types to the lower item
// area. PERCENTUAL_BASE separates the two: the summary needs exactly 0, the service block a value
// above 0 with freight printing on. A layout may thus hold both, and at most one prints for a
// note.
void MotorNotaSaida::executaBlocoFrete(const Bloco& b) {
    if (b.tipo != TipoBloco::ResumoFrete && b.tipo != TipoBloco::ServicoTransporte) return executaBlocoAreaInferior(b);
    const BlocoFrete& f = b.frete;
    Query* n = fonte_->Notas();
    Query* par = fonte_->Parametros();
    const rtl::Decimal percentual = decimal(par, "PERCENTUAL_BASE");
    const bool imprimeFrete = decimal(par, "IMPRIME_FRETE_NOTA") == rtl::Decimal(1);
    const rtl::Decimal frete = decimal(n, "FRETE");
    // Must come before the rate is read: on a closed freight query `decimal` would give 0, and the
    // freight's ICMS would print as zero without any error.
    abreFrete();
    const rtl::Decimal aliquota = decimal(fonte_->Frete(), "ALIQUOTA_ICMS");
    // Freight of 200.00 at a rate of 12 gives 2,400 / 100 = 24.00.
    const rtl::Decimal icmsFrete = (frete * aliquota).divide(rtl::Decimal(100), 6);
    int linha = b.linha;
    if (b.tipo == TipoBloco::ResumoFrete) {
        // Leaves before anything is printed, so e_->linhaCorrente keeps the value of the previous
        // block.
        if (percentual != rtl::Decimal(0)) return;
        // Both the layout and the note must say serosa; a layout without the flag ignores the
        // note's category.
        const bool serosa = f.serosa && decimal(n, "CATEGORIA_SEROSA") == rtl::Decimal(1);
        const bool formaFrete = imprimeFrete || serosa;
        // A serosa category that does not calculate ICMS on freight keeps its rows as stored.
        const bool liquido = formaFrete && !(serosa && decimal(n, "CALCULA_ICMS_SOBRE_FRETE") == rtl::Decimal(0));
        imprime(linha, b.coluna, f.titulo, b.fonte);
        Query* r = tela_->Q_Resumo;
        r->Close();
        r->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        r->Open();
        // Each column set needs at least five entries, for the operation code, base, observation,
        // ICMS and rate, because they are read by position without a size check.
        const std::vector<int>& c = formaFrete ? f.colunasFrete : f.colunasSimples;
        for (r->First(); !r->Eof(); r->Next()) {
            ++linha;
            imprime(linha, c[0], Rotinas::AlinhaDireita(r->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString(), 7), b.fonte);
            // A row with base 1,000.00 and ICMS 120.00, on a note with freight of 200.00 at 12,
            // prints 800.00 here and 96.00 as ICMS; the line below the rows then shows the 200.00
            // and 24.00 taken out.
            imprime(linha, c[1], moeda(decimal(r, "BASE_CALCULO") - (liquido ? frete : rtl::Decimal(0))), b.fonte);
            // Column 0 marks a form that has no room for the observation.
            if (c[2] > 0)
                imprime(linha, c[2], Rotinas::AlinhaEsquerda(r->FieldByName(QStringLiteral("OBSERVACAO")).AsString(), 22), b.fonte);
            imprime(linha, c[3], moeda(decimal(r, "IMPOSTO_DEBITADO") - (liquido ? icmsFrete : rtl::Decimal(0))), b.fonte);
            imprime(linha, c[4], rtl::FormatFloat(QStringLiteral("##0.00"), decimal(r, "ALIQUOTA")), b.fonte);
        }
        // Depends on the freight form and not on `liquido`: a serosa note whose rows stay as
        // stored still gets its freight line.
        if (formaFrete) {
            ++linha;
            for (const auto& [coluna, texto] : f.textosLinhaFrete) imprime(linha, coluna, texto, b.fonte);
            const std::vector<int>& v = f.colunasLinhaFrete;
            imprime(linha, v[0], moeda(frete, f.mascaraFrete, f.larguraFrete), b.fonte);
            imprime(linha, v[1], moeda(icmsFrete, f.mascaraFrete, f.larguraFrete), b.fonte);
            // The freight line needs two columns, for amount and ICMS; the rate prints only where
            // the layout gives a third.
            if (v.size() > 2) imprime(linha, v[2], rtl::FormatFloat(QStringLiteral("##0.00"), aliquota), b.fonte);
        }
        e_->linhaCorrente = linha;
        return;
    }
    if (!(percentual > rtl::Decimal(0) && imprimeFrete)) return;
    // Freight of 1,000.00 under a percentage of 80 gives a base of 800.00; at a rate of 12 the
    // ICMS below is 96.00.
    const rtl::Decimal base = (percentual * frete).divide(rtl::Decimal(100), 6);
    imprime(linha, b.coluna, f.titulo, b.fonte);
    imprime(++linha, f.colunaServico, QStringLiteral("VALOR DA PRESTACAO R$        ") + moeda(frete), b.fonte);
    // Starts as true so that a layout without the state comparison prints the base and ICMS lines
    // unconditionally.
    bool entreEstados = true;
    if (f.ufsDiferentes) {
        Query* e = tela_->Q_PesquisaEmpresa;
        e->Close();
        e->ParamByName(QStringLiteral("codigo_empresa")).setValue(n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
        e->ParamByName(QStringLiteral("sequencial_nota_saida")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        e->Open();
        // When company and note have the same state, both lines are skipped and the responsible
        // firm's line moves up.
        entreEstados = e->FieldByName(QStringLiteral("UF_EMPRESA")).AsString() != e->FieldByName(QStringLiteral("UF_NOTA")).AsString();
    }
    if (entreEstados) {
        imprime(++linha, f.colunaServico, QStringLiteral("BASE DE CALCULO    R$        ") + moeda(base), b.fonte);
        imprime(++linha, f.colunaServico,
                QStringLiteral("ICMS A SER RETIDO  R$        ") + moeda((base * aliquota).divide(rtl::Decimal(100), 6)), b.fonte);
    }
    if (f.ufsDiferentes) {
        // The firm that answers for the freight ICMS is the installation's; on a FOB note, none.
        Field* tipo = tela_->Q_Nota_Fiscal->Active() ? tela_->Q_Nota_Fiscal->FindField(QStringLiteral("TIPO_FRETE")) : nullptr;
        const QString nome =
            QSettings().value(QStringLiteral("ImpressaoNotaSaida/%1/ResponsavelIcmsFrete").arg(layout_.nome), f.responsavel).toString();
        // The FOB case prints a blank but still takes its line, so what follows stays in place. If
        // the query is closed or lacks the field, the firm's name prints.
        imprime(++linha, f.colunaServico,
                tipo && tipo->AsString() == QLatin1String("F") ? QStringLiteral(" ") : QStringLiteral("RESPONSAVEL PELO ICMS - ") + nome,
                b.fonte);
    }
    e_->linhaCorrente = linha;
}

}  // namespace printing
