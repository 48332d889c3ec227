// The order's item rows by weight (Gelmaro): a row capacity per sheet, smaller once a sheet opened
// with its brought-forward line, observation rows taking two; the note's titles by slot; the
// workstation's clock and the carrier's registry document.
#include "frame/Rotinas.h"
#include "frame/U_VELMO_Texto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/db/Sql.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/rtl/Format.h"
#include "printing/MotorNotaSaida.h"
#include "printing/MotorNotaSaidaEstado.h"
#include "printing/MotorNotaSaidaPedido_SQL.h"

namespace printing {

using platform::db::Query;
using platform::db::Sql;

namespace {

RelogioEstacao relogio = nullptr;

}  // namespace

void DefineRelogioEstacao(RelogioEstacao r) { relogio = r; }

QDateTime AgoraNaEstacao() { return relogio ? relogio() : QDateTime::currentDateTime(); }

void MotorNotaSaida::imprimeCorpoPedido() {
    const CapacidadePedido& c = layout_.pedido;
    const int primeira = std::max(2, c.linhasPrimeiraFolha);
    abreItens();
    Query* it = itens();
    const int total = it->RecordCount();
    e_->linhaCorrente = c.linhaAntesCorpo;
    e_->linhasFolha = 0;
    e_->transportado = rtl::Decimal(0);
    e_->transportePendente = e_->trazido = false;
    int i = 0;
    for (it->First(); !it->Eof(); it->Next(), ++i) {
        proximaLinhaComTrazido(c.deTransporte);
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

void MotorNotaSaida::executaBlocoPedido(const Bloco& b) {
    if (b.tipo != TipoBloco::TitulosNota || b.posicoes.empty()) return;
    Query* t = tela_->Q_TituloNota;
    t->Close();
    t->ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .setValue(fonte_->Notas()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    t->Open();
    std::size_t i = 0;
    for (t->First(); !t->Eof(); t->Next(), ++i) {
        const PosicaoTitulo& p = b.posicoes[i % b.posicoes.size()];
        const int linha = b.linha + int(i / b.posicoes.size());
        imprime(linha, p.numero, t->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), b.fonte);
        imprime(linha, p.vencimento, t->FieldByName(QStringLiteral("VENCIMENTO")).AsString(), b.fonte);
        imprime(linha, p.valor,
                Rotinas::AlinhaDireita(rtl::FormatFloat(QStringLiteral("###,###,##0.00"),
                                                        t->FieldByName(QStringLiteral("VALOR_PARCELA")).AsDecimal()),
                                       b.largura),
                b.fonte);
    }
    t->Close();
}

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
        // carrier's CNPJ.
        const QString cgc = n->FieldByName(QStringLiteral("CGC_TRANSPORTADORA")).AsString();
        texto = MascaraCnpj(cgc);
        if (n->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).IsNull()) return true;
        Sql e(QString::fromUtf8(Entidade_Transportadora_SQL));
        auto& r = e.Bind("sequencial_transp", n->FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsInteger()).Open();
        if (r.Eof()) return true;
        const QString documento = r.FieldByName(QStringLiteral("CPF_CNPJ")).AsString();
        texto = r.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString() == QLatin1String("J") ? MascaraCnpj(documento)
                                                                                              : MascaraCpf(documento);
        return true;
    }
    (void)c;
    return false;
}

}  // namespace printing
