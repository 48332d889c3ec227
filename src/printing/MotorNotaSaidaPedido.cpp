// The order's item rows by weight: a row capacity per sheet, smaller once a sheet opened with its
// brought-forward line, observation rows taking two (Gelmaro), or a line budget by the rows' product
// observations (Ostravel); the note's titles by slot; the workstation's clock, the carrier's
// registry document, the plant's registration and packaging declaration.
#include <QSettings>

#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Text.h"
#include "printing/CamposImpressao.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaidaPedido_SQL.h"

namespace printing {

using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;

namespace {

// The replacement clock shared by the whole process; null means that the system's clock is used.
RelogioEstacao relogio = nullptr;

}  // namespace

// Takes effect for every later reading of the clock; passing null goes back to the system's clock.
void DefineRelogioEstacao(RelogioEstacao r) { relogio = r; }

QDateTime AgoraNaEstacao() { return relogio ? relogio() : QDateTime::currentDateTime(); }

// Prints the body under a line budget in two passes over the items. The first adds up the lines
// needed and so the number of sheets; the second prints and breaks. Called only with
// orcamentoLinhas above 0, which the division below relies on.
void MotorNotaSaida::imprimeCorpoOrcamento() {
    const CapacidadePedido& c = layout_.pedido;
    abreItens();
    Query* it = itens();
    auto observacao = [it] { return it->FieldByName(QStringLiteral("OBSERVACAO_PRODUTO")).AsString(); };
    int total = 0;
    for (it->First(); !it->Eof(); it->Next()) {
        const qsizetype n = observacao().size();
        // An item costs one line plus one or two for its observation. With a cut at 60, a text of
        // 60 characters makes 2 lines and one of 61 makes 3.
        total += n == 0 ? 1 : n <= c.corteObservacao ? 2 : 3;
    }
    // Rounds up: 41 lines under a budget of 20 give (41 + 19) / 20 = 3 sheets.
    int folhasRestantes = (total + c.orcamentoLinhas - 1) / c.orcamentoLinhas;
    int abatimento = 0;  // a line less once a brought-forward line printed
    e_->linhaCorrente = c.linhaPrimeiroItem;
    e_->linhasFolha = 0;
    e_->transportado = rtl::Decimal(0);
    e_->transportePendente = false;
    for (it->First(); !it->Eof(); it->Next()) {
        // The brought-forward line waits for the next row, so it never prints without an item
        // below it. It is also held back while the carried value is not above 0.
        if (e_->transportePendente && e_->transportado > rtl::Decimal(0)) {
            imprimeCampos(c.deTransporte, false);
            abatimento = 1;
            e_->transportePendente = false;
            ++e_->linhaCorrente;
        }
        ++e_->linhasFolha;
        if (it->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsInteger() != 0) {
            imprimeCampos(layout_.camposItem, false);
            const QString obs = observacao();
            ++e_->linhaCorrente;
            if (!obs.isEmpty()) {
                // The observation prints in at most two parts: up to corteObservacao, then from
                // the next character to fimObservacao. Anything beyond that is not printed.
                imprime(e_->linhaCorrente, c.colunaObservacao, rtl::Copy(obs, 1, c.corteObservacao), c.fonteObservacao);
                ++e_->linhasFolha;
                ++e_->linhaCorrente;
                if (obs.size() > c.corteObservacao) {
                    imprime(e_->linhaCorrente, c.colunaObservacao,
                            rtl::Copy(obs, c.corteObservacao + 1, c.fimObservacao - c.corteObservacao), c.fonteObservacao);
                    ++e_->linhasFolha;
                    ++e_->linhaCorrente;
                }
            }
            // Adds up over the entire note and is not cleared at a break, so each transport line
            // shows the running total.
            e_->transportado += it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal();
        }
        ++e_->linhasItens;
        e_->ultimaLinhaCorpo = e_->linhaCorrente;
        // Goes on without a break while the sheet has room, when the whole order fits the budget,
        // or when this sheet has already taken all the counted lines. With a budget of 20 the
        // first sheet breaks at 21 lines; after a brought-forward line the limit is 19 and the
        // break comes at 20.
        if (e_->linhasFolha <= c.orcamentoLinhas - abatimento || total <= c.orcamentoLinhas || e_->linhasFolha >= total) continue;
        e_->transportePendente = true;
        ++e_->linhaCorrente;
        imprimeCampos(c.aTransportar, false);
        // With no sheet left in the budget the rows go on below, on the same sheet.
        if (folhasRestantes == 0) continue;
        // The break fields still belong to the old sheet and go out before the page change. The
        // sheet number rises before the header block runs, so a header that prints it shows the
        // new one.
        imprimeCampos(c.quebra, false);
        imp_->Novapagina();
        ++e_->folha;
        for (const Bloco& b : layout_.blocos)
            if (b.id == c.blocoCabecalho) executaBloco(b);
        e_->linhaCorrente = c.linhaAposQuebra;
        --folhasRestantes;
        e_->linhasFolha = 0;
    }
}

// Prints the item rows by a row capacity per sheet, or hands over to the line budget when the
// layout sets one.
void MotorNotaSaida::imprimeCorpoPedido() {
    const CapacidadePedido& c = layout_.pedido;
    if (c.orcamentoLinhas > 0) return imprimeCorpoOrcamento();
    // At least 2, so that the capacity of a sheet with a brought-forward line, one less, never
    // falls to 0.
    const int primeira = std::max(2, c.linhasPrimeiraFolha);
    abreItens();
    Query* it = itens();
    const int total = it->RecordCount();
    // Starts on the line before the body, unlike the budget variant, which starts on the first
    // item's own line.
    e_->linhaCorrente = c.linhaAntesCorpo;
    e_->linhasFolha = 0;
    e_->transportado = rtl::Decimal(0);
    e_->transportePendente = e_->trazido = false;
    int i = 0;
    for (it->First(); !it->Eof(); it->Next(), ++i) {
        proximaLinhaComTrazido(c.deTransporte);
        // An id of 0 marks a row that is not a product: it prints at most its text and adds
        // nothing to the carried value.
        if (it->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).AsInteger() != 0) {
            imprimeCampos(layout_.camposItem, false);
            e_->transportado += it->FieldByName(QStringLiteral("VALOR_TOTAL_PRODUTO")).AsDecimal();
        } else if (!it->FieldByName(QStringLiteral("OBSERVACAO")).AsString().trimmed().isEmpty()) {
            // Its own line stays blank; the text goes on the next, and the row counts twice.
            ++e_->linhaCorrente;
            ++e_->linhasFolha;
            imprimeCampos(c.camposObservacao, false);
        }
        ++e_->linhasItens;
        e_->ultimaLinhaCorpo = e_->linhaCorrente;
        const int capacidade = e_->trazido ? primeira - 1 : primeira;
        // No break comes after the last row, which would open a sheet without items, nor in an
        // order that fits the smaller capacity. With a first-sheet capacity of 30 and single-count
        // rows, 30 rows stay on one sheet; 31 break after the 30th, and later sheets hold 29.
        if (e_->linhasFolha < capacidade || total <= primeira - 1 || i + 1 >= total) continue;
        ++e_->linhaCorrente;
        imprimeCampos(c.aTransportar, false);
        e_->transportePendente = true;
        imprimeCampos(c.quebra, false);
        imp_->Novapagina();
        ++e_->folha;
        for (const Bloco& b : layout_.blocos)
            if (b.id == c.blocoCabecalho) executaBloco(b);
        e_->linhaCorrente = c.linhaAntesCorpo;
        e_->linhasFolha = 0;
    }
}

// Prints the note's observations, one line per record, or its titles spread over slots. Other
// block types are ignored, and so is a title block without positions, since the slot is found by
// dividing by their number.
void MotorNotaSaida::executaBlocoPedido(const Bloco& b) {
    Query* n = fonte_->Notas();
    if (b.tipo == TipoBloco::ObservacoesNota) {
        Query* o = tela_->Q_Obs_Tesmor;
        o->Close();
        o->ParamByName(QStringLiteral("SEQ_NOTA")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        o->Open();
        int linha = b.linha;
        for (o->First(); !o->Eof(); o->Next())
            imprime(linha++, b.coluna, velmo::TextoEmUmaLinha(o->FieldByName(QStringLiteral("OBSERVACAO")).AsString()), b.fonte);
        o->Close();
        return;
    }
    if (b.tipo != TipoBloco::TitulosNota || b.posicoes.empty()) return;
    Query* t = tela_->Q_TituloNota;
    t->Close();
    t->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setValue(n->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    t->Open();
    // Only some note queries bring this factor; without the column the instalments print as
    // stored.
    Field* fator = n->FindField(QStringLiteral("FATOR_INDICE"));
    std::size_t i = 0;
    // A limit of 0 prints all the titles.
    for (t->First(); !t->Eof() && (b.limite == 0 || int(i) < b.limite); t->Next(), ++i) {
        // Slots fill from first to last, then start again one line lower. With three slots the
        // fifth title (i = 4) goes to slot 1, one line below the second title.
        const std::size_t slot = i % b.posicoes.size();
        const PosicaoTitulo& p = b.posicoes[slot];
        const int linha = b.linha + p.linha + int(i / b.posicoes.size());
        // In this block `colunas` holds the width of the value in each slot, not print columns; a
        // slot without an entry takes the block's width.
        const int largura = slot < b.colunas.size() ? b.colunas[slot] : b.largura;
        rtl::Decimal valor = t->FieldByName(QStringLiteral("VALOR_PARCELA")).AsDecimal();
        // An instalment of 100.00 under a factor of 5 prints as 500.00.
        if (fator) valor = valor * fator->AsDecimal();
        imprime(linha, p.numero, t->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), b.fonte);
        imprime(linha, p.vencimento, t->FieldByName(QStringLiteral("VENCIMENTO")).AsString(), b.fonte);
        imprime(linha, p.valor, Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("###,###,##0.00"), valor), largura), b.fonte);
    }
    t->Close();
}

// Resolves a field by name, with true for a name handled here, even if its text came out empty,
// and false otherwise.
bool MotorNotaSaida::valorPedido(const QString& nome, const Campo& c, QString& texto) {
    Query* n = fonte_->Notas();
    if (nome == QLatin1String("hora_estacao")) {
        texto = AgoraNaEstacao().time().toString(QStringLiteral("hh:mm:ss"));
        return true;
    }
    if (nome == QLatin1String("observacao_item_linha")) {
        texto = velmo::TextoEmUmaLinha(itens()->FieldByName(QStringLiteral("OBSERVACAO")).AsString());
        return true;
    }
    if (nome == QLatin1String("documento_transportadora_entidade")) {
        // The carrier's entity document by its person type; without a carrier or its entity, the
        // carrier's CNPJ. Documents are stored with or without their punctuation: the mask takes the
        // digits, and fourteen of them are a CNPJ whatever the type says (a CPF mask would drop three).
        auto mascara = [](const QString& documento, bool juridica) {
            const QString digitos = Rotinas::SomenteNumeros(documento);
            return juridica || digitos.size() == 14 ? MascaraCnpj(digitos) : MascaraCpf(digitos);
        };
        // Set first as the fallback: each early return below leaves the carrier's own CNPJ in the
        // text.
        texto = mascara(n->FieldByName(QStringLiteral("CGC_TRANSPORTADORA")).AsString(), true);
        if (n->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).IsNull()) return true;
        // The column's presence tells the two kinds of note query apart. The Ostravel query joins
        // the entity; the Gelmaro one does not, and needs the lookup below for each use of the
        // field.
        if (Field* entidade = n->FindField(QStringLiteral("ID_ENTIDADE_TRANSP"))) {
            // The note query brought the entity along.
            if (entidade->IsNull()) return true;
            texto = mascara(n->FieldByName(QStringLiteral("CPF_CNPJ_TRANSP")).AsString(),
                            n->FieldByName(QStringLiteral("TIPO_ENTIDADE_TRANSP")).AsString() == QLatin1String("J"));
            return true;
        }
        Sql e(QString::fromUtf8(Entidade_Transportadora_SQL));
        auto& r = e.Bind("sequencial_transp", n->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsInteger()).Open();
        if (r.Eof()) return true;
        texto = mascara(r.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(),
                        r.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("J"));
        return true;
    }
    if (nome == QLatin1String("produto_linha")) {
        Query* it = itens();
        // At most 25 + 1 + 20 = 46 characters, which stays within the outer cut of 50.
        texto = rtl::Copy(rtl::Copy(it->FieldByName(QStringLiteral("NOME_PRODUTO")).AsString(), 1, 25) + QLatin1Char('/') +
                              rtl::Copy(it->FieldByName(QStringLiteral("NOME_LINHA")).AsString(), 1, 20),
                          1, 50);
        return true;
    }
    // The plant's data may be set per installation; the layout's are the defaults.
    auto daPlanta = [this](const char* chave, int i) {
        return QSettings()
            .value(QStringLiteral("ImpressaoNotaSaida/%1/%2").arg(layout_.nome, QLatin1String(chave)),
                   i < layout_.linhasPlanta.size() ? layout_.linhasPlanta[i] : QString())
            .toString();
    };
    if (nome == QLatin1String("registro_planta")) {
        texto = daPlanta("Registro", 0);
        return true;
    }
    if (nome == QLatin1String("declaracao_embalagem")) {
        // Printed in pieces of the whole, each without accents.
        texto = Rotinas::RemoveAcentos(QString::fromUtf8(kDeclaracaoEmbalagem) + daPlanta("PontoDevolucao", 1));
        return true;
    }
    (void)c;
    return false;
}

}  // namespace printing
