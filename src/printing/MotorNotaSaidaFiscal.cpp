// The engine's blocks of the Palvint family: the series check before a note's job, the
// observation pieces, the order's body note, the guideline rows with the base reduction, the NCM
// line, the stub's customer and the export quotation.
#include <algorithm>
#include <map>

#include <QSettings>

#include "frame/Rotinas.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "platform/ui/Dialogs.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaidaPalvint_SQL.h"
#include "printing/MotorNotaSaida_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

// Supplies the fiscal pieces of a note: its series, body observations, guideline-price rows, NCM
// pairs and a set of named values and conditions. A missing series warns the user and aborts, so
// nothing after that call runs. The blocks print from the current line in the shared state and
// leave it where they ended, which makes their order matter: the guideline block picks its
// starting line by where the line stands. The NCM pairs are kept in the same state and serve both
// the value here and the classification list of the fixed-capacity strategy. The named lookups
// return whether the name is known, apart from the answer itself.
void MotorNotaSaida::leSerieParametros() {
    Query* n = fonte_->Notas();
    const long long empresa = n->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger();
    Sql s(sqlProprio(Serie_Parametros_SQL));
    e_->serie = s.Bind("codigo_empresa", empresa).Value().toString().trimmed();
    if (!e_->serie.isEmpty()) return;
    platform::ui::MessageDlg(
        QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa ") +
            QString::number(empresa) + QLatin1Char('.'),
        platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
    rtl::Abort();
}

// Turns the text into one line and cuts it into consecutive pieces, each printed on a line of its
// own at its own column. With sizes 60 and 40, a text of 75 characters gives characters 1 to 60
// and 61 to 75. What exceeds the sum of the sizes is not printed.
void MotorNotaSaida::imprimePecas(const QString& texto, const std::vector<Peca>& pecas, unsigned fonte) {
    const QString linha = velmo::TextoEmUmaLinha(texto);
    int inicio = 1;
    for (const Peca& p : pecas) {
        const QString pedaco = rtl::Copy(linha, inicio, p.tamanho);
        inicio += p.tamanho;
        // An empty piece takes no line, so a short text does not push down what follows.
        if (pedaco.isEmpty()) continue;
        imprime(e_->linhaCorrente, p.coluna, pedaco, fonte);
        ++e_->linhaCorrente;
    }
}

void MotorNotaSaida::executaBlocoFiscal(const Bloco& b) {
    Query* n = fonte_->Notas();
    switch (b.tipo) {
        case TipoBloco::ObservacaoCorpoPedido: {
            // The body note never stops the note: a reading that fails is undone alone.
            try {
                // The savepoint covers the database alone: pieces already sent to the printer and
                // the moved current line stay as they are when a later row fails.
                platform::db::EmSavepoint(*db_, QStringLiteral("observacao_corpo"), [&] {
                    Sql o(sqlProprio(Observacao_Corpo_Pedido_SQL));
                    Query& r =
                        o.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Open();
                    // Moves only when there is a note to print. Otherwise the line stays where the
                    // earlier printing left it, and imprimePauta sees that line if it runs next.
                    if (!r.Eof()) e_->linhaCorrente = b.linha;
                    for (; !r.Eof(); r.Next()) imprimePecas(r.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), b.pecas);
                });
            } catch (const rtl::EAbort&) {
                // An abort is a deliberate stop, as in leSerieParametros, and has to reach the
                // caller. This handler must stay ahead of the catch-all, which would swallow it
                // and let the note go on.
                throw;
            } catch (...) {
            }
            break;
        }
        case TipoBloco::PautaReducao: imprimePauta(b); break;
        default: break;
    }
}

// Prints a row for each item sold below its guideline price, with the reduced base and the ICMS on
// the difference. It walks the shared item query again from the start, so it cannot run inside a
// loop over the items.
void MotorNotaSaida::imprimePauta(const Bloco& b) {
    // The prices, rates and reductions of the note's products in one reading, then the rows of the
    // body in its order.
    struct Pauta {
        rtl::Decimal preco, aliquota, reducao;
    };
    Query* n = fonte_->Notas();
    std::map<long long, Pauta> pautas;
    Sql p(sqlProprio(Pauta_Reducao_Nota_SQL));
    Query& r = p.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Open();
    for (; !r.Eof(); r.Next()) {
        // A product without a price stays out of the map, and its items are passed over below.
        if (r.FieldByName(QStringLiteral("PRECO")).IsNull()) continue;
        // With both rates at zero the whole difference is the base and the ICMS is zero; the row
        // still prints.
        Pauta v{r.FieldByName(QStringLiteral("PRECO")).AsDecimal(), rtl::Decimal(0), rtl::Decimal(0)};
        Field& aliquota = r.FieldByName(QStringLiteral("ALIQUOTA"));
        Field& reducao = r.FieldByName(QStringLiteral("REDUCAO"));
        // Either missing: neither applies.
        if (!aliquota.IsNull() && !reducao.IsNull()) {
            // Percentages become fractions here, 18 to 0.18, so that the sums below multiply
            // directly.
            v.aliquota = aliquota.AsDecimal().divide(rtl::Decimal(100), 10);
            v.reducao = reducao.AsDecimal().divide(rtl::Decimal(100), 10);
        }
        // If a product comes more than once, the last row read with a price wins.
        pautas[r.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).AsInteger()] = v;
    }
    const BlocoPauta& bp = b.pauta;
    // A current line that stands exactly on the usual base sends the block to the alternative one;
    // any other position uses the usual base, even one further down.
    const int base = e_->linhaCorrente == bp.linhaBase ? bp.linhaBaseAlternativa : bp.linhaBase;
    const int limite = e_->folhas > 1 ? bp.limiteVariasFolhas : bp.limite;
    e_->linhaCorrente = base;
    const QString mascara = QStringLiteral("#,###,##0.00");
    Query* it = fonte_->Itens();
    for (it->First(); !it->Eof(); it->Next()) {
        Field& produto = it->FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO"));
        if (produto.IsNull()) continue;
        const auto v = pautas.find(produto.AsInteger());
        // The guideline price must be strictly above the unit price. The limit is tested before
        // the line advances, so the limit line itself can be used: from base 40 with limit 43,
        // rows print on 41, 42 and 43 and the remaining items are skipped.
        if (v == pautas.end() || !(v->second.preco > it->FieldByName(QStringLiteral("VALOR_UNITARIO")).AsDecimal()) ||
            e_->linhaCorrente >= limite)
            continue;
        ++e_->linhaCorrente;
        // For a net weight of 100, a guideline price of 2.00 and an item total of 150.00, the
        // difference is 50.00. A reduction of 0.40 leaves a base of 30.00, and a rate of 0.18
        // gives an ICMS of 5.40.
        const rtl::Decimal diferenca =
            it->FieldByName(QStringLiteral("PESO_LIQUIDO")).AsDecimal() * v->second.preco - it->FieldByName(QStringLiteral("TOTAL_ITEM")).AsDecimal();
        const rtl::Decimal baseCalculo = diferenca - diferenca * v->second.reducao;
        const rtl::Decimal icms = baseCalculo * v->second.aliquota;
        // The heading prints along with the first row, so a note without qualifying items shows no
        // heading.
        if (e_->linhaCorrente == base + 1) imprime(base, bp.colunaTitulo, bp.titulo, 0);
        imprime(e_->linhaCorrente, bp.colunas[0],
                Rotinas::AlinhaDireita(it->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString(), 7), 0);
        imprime(e_->linhaCorrente, bp.colunas[1], Rotinas::AlinhaDireita(rtl::FormatFloat(mascara, baseCalculo), 12), 0);
        // The ICMS ends where its 12 places end, under the heading's "ICMS"; its padding would
        // blank the end of the base, which those places overlap, so only its digits print.
        const QString valorIcms = rtl::FormatFloat(mascara, icms);
        // An amount of 4 characters starts 8 columns to the right and ends at the 12th place; one
        // longer than 12 starts at the column itself.
        imprime(e_->linhaCorrente, bp.colunas[2] + std::max(0, 12 - int(valorIcms.size())), valorIcms, 0);
    }
    // The item query stays on its last row, as the body left it.
    if (it->RecordCount() > 0) it->Last();
}

// Reads the pairs at the first call and returns the kept list afterwards. The reference points
// into the note's state, so it must not outlive it.
const std::vector<std::pair<QString, QString>>& MotorNotaSaida::paresNcm() {
    // The flag, not the list's size, tells that the reading was done, so a note without pairs is
    // not queried again.
    if (e_->ncmLido) return e_->ncm;
    Sql q(sqlProprio(Ncm_Nota_SQL));
    Query& r = q.Bind("seq_nota", fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value()).Open();
    e_->ncm.clear();
    for (; !r.Eof(); r.Next())
        e_->ncm.emplace_back(r.FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO")).AsString(),
                             r.FieldByName(QStringLiteral("CLASSIFICACAO_FISCAL")).AsString());
    // Set after the loop: if the reading fails halfway, the next call clears the partial list and
    // starts over.
    e_->ncmLido = true;
    return e_->ncm;
}

// Gives the text of a named value. True means the name is known even where there is no data, in
// which case texto may keep what the caller passed in.
bool MotorNotaSaida::valorFiscal(const QString& nome, const Campo& c, QString& texto) {
    Query* n = fonte_->Notas();
    if (nome == QLatin1String("lista_ncm")) {
        QStringList codigos;
        for (const auto& par : paresNcm()) codigos << par.second;
        texto = QStringLiteral("NCM: ") + codigos.join(QStringLiteral(" / "));
        return true;
    }
    if (nome == QLatin1String("cliente_canhoto") || nome == QLatin1String("cliente_canhoto_50")) {
        // The label counts towards the limit: its 9 characters leave 51 or 41 for the customer's
        // name.
        texto = rtl::Copy(QStringLiteral("Cliente: ") + n->FieldByName(QStringLiteral("NOME_CLIENTE")).AsString(), 1,
                          nome == QLatin1String("cliente_canhoto") ? 60 : 50);
        return true;
    }
    if (nome == QLatin1String("local_entrega_canhoto")) {
        Field& f = n->FieldByName(QStringLiteral("FILIAL_LOCAL_ENTREGA"));
        // Here the limit of 70 applies to the place alone, and the label comes on top. A null
        // place leaves texto unchanged.
        if (!f.IsNull())
            texto = QStringLiteral("Local de Entrega: ") + Rotinas::RemoveAcentos(rtl::Copy(f.AsString(), 1, 70));
        return true;
    }
    if (nome == QLatin1String("vencimentos")) {
        // One date, or all of them when the first date's titles are not the first ones.
        Sql q(sqlProprio(Vencimentos_Nota_SQL));
        Query& r = q.Bind("sequencial_nota_saida", n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger()).Open();
        if (r.Eof()) return true;
        // The NUM of the first row decides for the whole list: 1 prints that date alone, a higher
        // one joins the dates of all the rows.
        const bool todas = r.FieldByName(QStringLiteral("NUM")).AsInteger() > 1;
        QStringList datas;
        for (; !r.Eof(); r.Next()) {
            datas << rtl::DateToStr(r.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate());
            if (!todas) break;
        }
        // The label takes 17 of the 60 characters. At ten characters a date, three dates and their
        // separators take 36, and a fourth is cut short.
        texto = rtl::Copy(QStringLiteral("Data Vencimento: ") + datas.join(QStringLiteral(" / ")), 1, 60);
        return true;
    }
    if (nome.startsWith(QLatin1String("planta_"))) {
        // The plant's data may be set per installation; the layout's are the defaults.
        const int i = nome.mid(7).toInt();
        // Names count from 1 and the list from 0, so "planta_3" reads linhasPlanta[2]. A suffix
        // that is not a number becomes 0 and, like a number past the end, has an empty default.
        const QString padrao = i >= 1 && i <= layout_.linhasPlanta.size() ? layout_.linhasPlanta[i - 1] : QString();
        texto = QSettings().value(QStringLiteral("ImpressaoNotaSaida/%1/Planta%2").arg(layout_.nome).arg(i), padrao).toString();
        return true;
    }
    if (nome == QLatin1String("cotacao")) {
        Sql q(sqlProprio(Cotacao_Pedido_SQL));
        Query& r = q.Bind("sequencial_pedido", n->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsInteger()).Open();
        // An order without a quotation leaves the text unchanged. A field without a mask gets
        // three decimals.
        if (!r.Eof())
            texto = r.FieldByName(QStringLiteral("DESC_COTACAO")).AsString() +
                    rtl::FormatFloat(c.mascara.isEmpty() ? QStringLiteral("###,###,##0.000") : c.mascara,
                                     r.FieldByName(QStringLiteral("VALOR_COTACAO")).AsDecimal());
        return true;
    }
    return false;
}

// Answers a named condition in resultado; the return value tells only whether the name is known.
bool MotorNotaSaida::condicaoFiscal(const QString& nome, bool& resultado) {
    Query* n = fonte_->Notas();
    if (nome == QLatin1String("marca_volumes")) {
        // The brand prints on neither of the two billing types with ports of their own.
        const QString especie = n->FieldByName(QStringLiteral("ESPECIE")).AsString();
        const QString categoria = n->FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA")).AsString();
        // Species and category are tested apart, so either alone is enough to leave the brand out:
        // "NS" with any category does, and so does category "99" with any species.
        resultado = especie != QLatin1String("NS") && especie != QLatin1String("NA") && categoria != QLatin1String("99") &&
                    categoria != QLatin1String("150");
        return true;
    }
    if (nome == QLatin1String("especie_ns_99") || nome == QLatin1String("pauta_sem_planta")) {
        const bool ns99 = n->FieldByName(QStringLiteral("ESPECIE")).AsString() == QLatin1String("NS") &&
                          n->FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA")).AsString() == QLatin1String("99");
        const bool domestico = !n->FieldByName(QStringLiteral("UF_CLIENTE")).AsString().trimmed().isEmpty();
        // The two names are opposites only while the customer's state is filled in. With a blank
        // state both are false, so neither may be taken as the negation of the other.
        resultado = domestico && (nome == QLatin1String("especie_ns_99") ? ns99 : !ns99);
        return true;
    }
    if (nome == QLatin1String("uf_cliente_informada")) {
        resultado = !n->FieldByName(QStringLiteral("UF_CLIENTE")).AsString().trimmed().isEmpty();
        return true;
    }
    return false;
}

}  // namespace printing
