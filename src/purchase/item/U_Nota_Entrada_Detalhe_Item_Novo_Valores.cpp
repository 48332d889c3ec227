// The value arithmetic of a purchase-note item: goods value, item total, the stock unit cost over
// the chain of complementary notes, the note discount against the items' discounts.
#include <QSet>

#include <functional>

#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_SQL.h"
#include "purchase/taxrules/U_ValidacaoImpostoEntrada.h"

namespace purchase::item {

using platform::db::DataSet;
using platform::db::Sql;
using platform::ui::MessageDlg;
using platform::ui::MsgDlgType;
using rtl::Decimal;

namespace {

Decimal r2(const Decimal& v) { return v.roundHalfAwayFromZero(2); }

Decimal dec(const DataSet& d, const char* c) {
    auto* f = const_cast<DataSet&>(d).FindField(QString::fromLatin1(c));
    return f && !f->IsNull() ? f->AsDecimal() : Decimal();
}

bool marcado(const DataSet& d, const char* c) { return dec(d, c) == Decimal(1); }

// The quotient an amount is kept to on the row (the unit columns hold 7 places).
constexpr int kCasasUnitario = 7;

}  // namespace

Decimal TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(const Decimal& VR, int casasDecimais) {
    return VR.roundHalfAwayFromZero(casasDecimais < 0 ? 0 : casasDecimais);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    const Decimal mercadoria = dec(*MainTable, "VALOR_MERCADORIA"), unitario = dec(*MainTable, "VALOR_UNITARIO_ITEM");
    if (mercadoria <= Decimal() || unitario > Decimal()) return;
    const Decimal percentual = dec(*MainTable, "PERCENTUAL_DESCONTO_ITEM"), quantidade = dec(*MainTable, "QUANTIDADE_CONVERSAO");
    // With no quantity, or the whole price given away, no price follows from the value.
    if (quantidade.isZero() || percentual >= Decimal(100)) {
        MessageDlg(QString::fromUtf8("Não é possível calcular o Valor Unitário com Quantidade Compra zero ou desconto de 100%."),
                   MsgDlgType::mtWarning, platform::ui::mbOK);
        rtl::Abort();
    }
    const Decimal bruto = percentual <= Decimal() ? mercadoria + dec(*MainTable, "VALOR_DESCONTO_ITEM")
                                                  : (mercadoria * Decimal(100)).divide(Decimal(100) - percentual, 10);
    Campo("VALOR_UNITARIO_ITEM").SetAsDecimal(bruto.divide(quantidade, kCasasUnitario));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(QObject*) {
    if (!MainTable || !MainTable->Editing()) return;
    // 1.
    const Decimal g = Redonda(dec(*MainTable, "QUANTIDADE_CONVERSAO") * dec(*MainTable, "VALOR_UNITARIO_ITEM"), 2);
    // 2.
    if (dec(*MainTable, "VALOR_DESCONTO_ITEM") > g) {
        MessageDlg(QString::fromUtf8("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."), MsgDlgType::mtWarning,
                   platform::ui::mbOK);
        Campo("VALOR_DESCONTO_ITEM").SetValue(0);
        if (DBEdit17->isEnabled() && DBEdit17->isVisibleTo(this)) SetActiveControl(DBEdit17);
    }
    // 3-4.
    const Decimal percentual = dec(*MainTable, "PERCENTUAL_DESCONTO_ITEM");
    const Decimal desconto = percentual.isZero() ? dec(*MainTable, "VALOR_DESCONTO_ITEM") : g * percentual.divide(Decimal(100), 6);
    if (!g.isZero()) Campo("VALOR_MERCADORIA").SetAsDecimal(g - desconto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total() {
    if (!MainTable || !MainTable->Editing()) return;
    Campo("VALOR_TOTAL").SetAsDecimal(dec(*MainTable, "VALOR_MERCADORIA") + dec(*MainTable, "VALOR_IPI") + dec(*MainTable, "VALOR_ICMS_ST"));
}

namespace {

// The note totals an item's cost shares in.
struct TotaisNota {
    Decimal produtos, descontos, despesas;
};

TotaisNota totaisDaLinha(const DataSet& r) {
    return {dec(r, "TOTAL_PRODUTOS_NOTA"), dec(r, "DESCONTOS_NOTA"), dec(r, "DESPESAS_ACESSORIAS_NOTA")};
}

// The cost of one item row: goods and IPI less the credits and the note discount's share, plus
// the expenses' share, freight, the ST it carries and the rate difference. The first-generation
// rows count the goods before their own discount and cut the share to two places.
Decimal custoItem(const DataSet& r, const TotaisNota& t, bool primeiraGeracao) {
    // 2-3.
    const Decimal mercadoria = dec(r, "VALOR_MERCADORIA");
    const Decimal bruto = primeiraGeracao ? mercadoria + dec(r, "VALOR_DESCONTO_ITEM") : mercadoria;
    Decimal s = t.produtos.isZero() ? Decimal() : (bruto * Decimal(100)).divide(t.produtos, 10);
    if (primeiraGeracao) {
        // Cut to two places, the ten-thousandth letting a share a hair under a cent keep it.
        const Decimal inteiro = s.round(0, rtl::Rounding::Truncate);
        s = inteiro + ((s - inteiro) * Decimal(100) + Decimal::fromString(u"0.0001")).round(0, rtl::Rounding::Truncate).divide(Decimal(100), 2);
    }
    const Decimal d = r2(t.descontos * s.divide(Decimal(100), 12));
    const Decimal e = r2(t.despesas * s.divide(Decimal(100), 12));
    const Decimal f = r2(dec(r, "VALOR_FRETE"));
    // 4.
    const Decimal ipi = marcado(r, "CREDITA_IPI") ? r2(dec(r, "IPI") * mercadoria.divide(Decimal(100), 10)) : Decimal();
    // 5. A base reduced to nothing credits on the unreduced base.
    Decimal icms;
    if (marcado(r, "CREDITA_ICMS")) {
        const Decimal m = r2(bruto) - d;
        const Decimal b = r2(m - m * r2(dec(r, "REDUCAO_ICMS")).divide(Decimal(100), 10));
        icms = r2(r2(dec(r, "ICMS")) * (b.isZero() ? m : b).divide(Decimal(100), 10));
    }
    // 6.
    const Decimal pis = marcado(r, "CREDITA_PIS") ? r2(dec(r, "VALOR_PIS_NFE")) : Decimal();
    const Decimal cofins = marcado(r, "CREDITA_COFINS") ? r2(dec(r, "VALOR_COFINS_NFE")) : Decimal();
    // 7.
    Decimal st, stRetido;
    if (marcado(r, "CREDITA_ICMS_ST")) {
        st = r2(dec(r, "VALOR_ICMS_ST"));
        if (dec(r, "VALOR_ICMS_ST_RETIDO") > Decimal() && dec(r, "VALOR_ICMS_ST").isZero()) stRetido = r2(dec(r, "VALOR_ICMS_ST_RETIDO"));
    }
    // 8. Added whatever "DIF (+)" holds.
    const Decimal dif = r2(dec(r, "VALOR_DIFERENCIAL_ALIQUOTA"));
    // 9.
    return r2(r2(bruto) + r2(dec(r, "VALOR_IPI")) - ipi - icms - pis - cofins - d + e + f + st + stRetido + dif);
}

// The chain of complementary notes of the note whose header is `h`: the notes that complement it
// walked forward to the last, then from that one back through the notes each complements. A
// chain that comes back to a note already walked would never end: it warns and is refused.
CadeiaNotas cadeiaDaNota(const DataSet& h) {
    auto cabecalho = [&h](const char* c) {
        auto* f = const_cast<DataSet&>(h).FindField(QString::fromLatin1(c));
        return f ? f->Value() : QVariant();
    };
    CadeiaNotas cadeia;
    // 1-3.
    const qint64 n0 = cabecalho("SEQUENCIAL_NOTA_ENTRADA").toLongLong();
    cadeia.nota = n0;
    qint64 k = n0;
    QVariant empresa = cabecalho("CODIGO_EMPRESA");
    int devolucao = 0;
    if (n0 != 0)
        devolucao = Sql(Q_DevolucaoCategoria_SQL, {{"SEQUENCIAL_CATEGORIA_ENTRADA", cabecalho("SEQUENCIAL_CATEGORIA_ENTRADA")}}).Value().toInt();
    QVariant parte = devolucao != 0 ? cabecalho("CODIGO_CLIENTE") : cabecalho("CODIGO_FORNECEDOR");
    QSet<qint64> vistas{k};
    auto segue = [&](const char* sql) {
        Sql consulta(sql, {{"EMPRESA", empresa}, {"SEQUENCIAL_NOTA_ENTRADA", k}, {"DEVOLUCAO", devolucao}, {"CLI_FOR", parte}});
        auto& q = consulta.Open();
        if (q.IsEmpty()) return false;
        const qint64 proxima = q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
        if (vistas.contains(proxima)) {
            MessageDlg(QString::fromUtf8("Cadeia de notas complementares em ciclo: nota %1 série %2.")
                           .arg(q.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString(), q.FieldByName(QStringLiteral("SERIE")).AsString()),
                       MsgDlgType::mtWarning, platform::ui::mbOK);
            cadeia.ciclo = true;
            return false;
        }
        vistas.insert(proxima);
        k = proxima;
        empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        parte = q.FieldByName(QStringLiteral("COD_CLI_FOR")).Value();
        devolucao = int(q.FieldByName(QStringLiteral("DEVOLUCAO")).AsInteger());
        return true;
    };
    // 4.
    while (segue(Q_NF_Complementar_SQL)) {
    }
    if (cadeia.ciclo) return cadeia;
    // 5. The walk back may meet the notes the walk forward met: only a repeat of the way back counts.
    vistas = {k};
    do cadeia.notas.push_back(k);
    while (segue(Q_NF_Origem_SQL));
    return cadeia;
}

// The stock unit cost of the edited row `item` over the chain of complementary notes `cadeia` of
// its note, the note's header in `h`: the cost of the row with the header's totals, plus that of
// the same material's stored rows on the other notes of the chain, divided by the stock quantity
// of the earliest of them. A looping chain leaves the row unchanged: answers false then. `custo`
// gives one row's cost (the edited row's totals are the header's); with `linhas`, the other notes'
// rows are costed once a material and kept there.
bool custoNaCadeia(DataSet& item, const DataSet& h, const CadeiaNotas& cadeia,
                   const std::function<Decimal(const DataSet&, const TotaisNota&)>& custo, Decimal& unitario,
                   std::map<std::pair<qint64, QString>, CustoItensNota::Linha>* linhas = nullptr) {
    if (cadeia.ciclo) return false;
    // The header's values as stored (numbers as their exact text, not through a double).
    auto cabecalho = [&h](const char* c) {
        auto* f = const_cast<DataSet&>(h).FindField(QString::fromLatin1(c));
        return f ? f->Raw() : QVariant();
    };
    Decimal total, divisor;
    const TotaisNota doCabecalho{dec(h, "TOTAL_PRODUTOS"), dec(h, "DESCONTOS"), dec(h, "DESPESAS_ACESSORIAS")};
    for (const qint64 k : cadeia.notas) {
        if (k != cadeia.nota) {
            const QVariant material = item.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value();
            auto le = [&] {
                CustoItensNota::Linha l;
                Sql linha(Q_NF_Item_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", k}, {"CODIGO_MATERIAL", material}});
                auto& q = linha.Open();
                if (!q.IsEmpty()) l = {true, custo(q, totaisDaLinha(q)), dec(q, "QUANTIDADE_UND")};
                return l;
            };
            CustoItensNota::Linha l;
            if (linhas) {
                const std::pair<qint64, QString> chave{k, material.toString()};
                auto it = linhas->find(chave);
                if (it == linhas->end()) it = linhas->emplace(chave, le()).first;
                l = it->second;
            } else {
                l = le();
            }
            if (l.existe) {
                total = r2(l.custo + total);
                divisor = l.quantidade;
            }
        } else {
            // The row shows the header's totals it was costed with.
            for (const auto& [coluna, doCab] : {std::pair{"CODIGO_EMPRESA", "CODIGO_EMPRESA"}, std::pair{"TOTAL_PRODUTOS_NOTA", "TOTAL_PRODUTOS"},
                                                 std::pair{"DESCONTOS_NOTA", "DESCONTOS"},
                                                 std::pair{"DESPESAS_ACESSORIAS_NOTA", "DESPESAS_ACESSORIAS"}, std::pair{"FRETE_NOTA", "FRETE"}})
                if (auto* f = item.FindField(QString::fromLatin1(coluna))) f->SetValue(cabecalho(doCab));
            total = r2(custo(item, doCabecalho) + total);
            divisor = dec(item, "QUANTIDADE_UND");
        }
    }
    // 6-7. No stock quantity divides by 1.
    unitario = total.divide(divisor.isZero() ? Decimal(1) : divisor, kCasasUnitario);
    return true;
}

}  // namespace

Decimal TF_Nota_Entrada_Detalhe_Item_Novo::ItemCostValue(const DataSet& r) {
    // 1.
    divisorCusto_ = dec(r, "QUANTIDADE_UND");
    // 8. The rate difference of the edited row is worked out again first.
    CalculaDiferencialAliquotaItem();
    return custoItem(r, totaisDaLinha(r), false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(QObject*) {
    if (!MainTable || !MainTable->Active() || !MainTable->Editing()) return;
    auto* cab = NotaCabecalho();
    if (!cab) return;
    // A run over the note's items walks its chain once.
    const DataSet& h = *cab->Q_Nota_Entrada;
    const qint64 nota = cab->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
    CadeiaNotas avulsa;
    const CadeiaNotas* cadeia = &avulsa;
    if (memorizaCadeia_) {
        if (!cadeiaMemo_ || cadeiaMemo_->nota != nota) cadeiaMemo_ = cadeiaDaNota(h);
        cadeia = &*cadeiaMemo_;
    } else {
        avulsa = cadeiaDaNota(h);
    }
    Decimal unitario;
    const bool calculado = custoNaCadeia(*MainTable, h, *cadeia, [this](const DataSet& r, const TotaisNota& t) {
        divisorCusto_ = dec(r, "QUANTIDADE_UND");
        CalculaDiferencialAliquotaItem();
        return custoItem(r, t, false);
    }, unitario);
    if (!calculado) return;
    Custo_medio_unit_old = decimal("VALOR_UNITARIO");
    Campo("VALOR_UNITARIO").SetAsDecimal(unitario);
    Custo_medio_unit_new = decimal("VALOR_UNITARIO");
    // 8.
    if (Campo("VALOR_UNITARIO").AsDecimal() > Decimal()) Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MemorizaCadeiaNotas(bool liga) {
    memorizaCadeia_ = liga;
    cadeiaMemo_.reset();
}

void AtualizaValorUnitarioItensNota(DataSet& item, const DataSet& cabecalho, CustoItensNota* execucao) {
    if (!item.Active() || !item.Editing()) return;
    CadeiaNotas avulsa;
    const CadeiaNotas* cadeia = &avulsa;
    if (execucao) {
        auto* chave = const_cast<DataSet&>(cabecalho).FindField(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        const qint64 nota = chave ? chave->Value().toLongLong() : 0;
        if (!execucao->cadeia || execucao->cadeia->nota != nota) {
            execucao->cadeia = cadeiaDaNota(cabecalho);
            execucao->linhas.clear();
        }
        cadeia = &*execucao->cadeia;
    } else {
        avulsa = cadeiaDaNota(cabecalho);
    }
    Decimal unitario;
    if (!custoNaCadeia(item, cabecalho, *cadeia, [](const DataSet& r, const TotaisNota& t) { return custoItem(r, t, true); }, unitario,
                       execucao ? &execucao->linhas : nullptr))
        return;
    item.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsDecimal(unitario);
}

int AtualizaCustoMedioItensNota(qint64 nota) {
    Sql consultaCabecalho(Q_CabecalhoCustoNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota}});
    platform::db::Query& h = consultaCabecalho.Open();
    if (h.IsEmpty()) return 0;
    // The rows are edited in memory only: what changed goes back in one statement below.
    platform::db::Query itens(nullptr);
    platform::db::UpdateSql naMemoria;
    itens.CachedUpdates = true;
    itens.UpdateObject = &naMemoria;
    itens.SetSql(QString::fromUtf8(Q_ItensCustoNota_SQL));
    itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    itens.Open();
    if (itens.IsEmpty()) return 0;
    const CadeiaNotas cadeia = cadeiaDaNota(h);
    if (cadeia.ciclo) return 0;
    // The rules and the package's DIFAL figures are read once for the run.
    const taxrules::LeiturasDaExecucao leituras;
    std::map<std::pair<qint64, QString>, CustoItensNota::Linha> outrasNotas;
    std::vector<qint64> chaves;
    QStringList unitarios, formas, bases, valores;
    const std::vector<QString> formasDasRegras = FormasCalculoDifalItens(itens, h);
    size_t linha = 0;
    for (itens.First(); !itens.Eof(); itens.Next(), ++linha) {
        itens.Edit();
        CalculaDiferencialAliquotaItemExterno(itens, h, 0, false, &formasDasRegras[linha]);
        Decimal unitario;
        custoNaCadeia(itens, h, cadeia, [](const DataSet& r, const TotaisNota& t) { return custoItem(r, t, false); }, unitario, &outrasNotas);
        chaves.push_back(itens.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).AsInteger());
        unitarios << unitario.toString();
        formas << itens.FieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).AsString();
        bases << dec(itens, "BASE_DIFERENCIAL_ALIQUOTA").toString();
        valores << dec(itens, "VALOR_DIFERENCIAL_ALIQUOTA").toString();
        itens.Cancel();
    }
    Sql(Q_GravaCustoItensNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                     {"ITENS", platform::db::ArrayText(chaves)},
                                     {"UNITARIOS", platform::db::ArrayText(unitarios)},
                                     {"FORMAS", platform::db::ArrayText(formas)},
                                     {"BASES", platform::db::ArrayText(bases)},
                                     {"VALORES", platform::db::ArrayText(valores)}})
        .Exec();
    return int(chaves.size());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::verificaBoletimNotaEntrada() {
    auto* nota = NotaDetalhe();
    if (!nota || nota->solicita_boletim_ocorrencia != 1) return;
    const bool vinculado = nota->Q_BO->Active() && !nota->Q_BO->IsEmpty();
    if (vinculado)
        MessageDlg(QString::fromUtf8("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "),
                   MsgDlgType::mtWarning, platform::ui::mbOK);
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit13, DBEdit3, DBEdit14}) w->setEnabled(!vinculado);
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(qint64 sequencial_item_entrada, const Decimal& desconto_item,
                                                               const QString& gravar_valor) {
    auto* nota = NotaDetalhe();
    if (!nota || !nota->MainTable || !nota->MainTable->Active()) return false;
    // 1.
    const QVariant soma = Sql(Q_DescontoItensNota_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()},
                                                         {"SEQUENCIAL_ITEM_ENTRADA", sequencial_item_entrada}})
                              .Value();
    const Decimal total = (soma.isNull() ? Decimal() : Decimal::fromVariant(soma)) + desconto_item;
    // 2.
    const bool livre = total.isZero();
    nota->DBEdit8->setEnabled(livre);
    platform::ui::SetColor(nota->DBEdit8, livre ? platform::ui::clWindow() : platform::ui::clMenu());
    // 3.
    if (gravar_valor == QLatin1String("S")) {
        if (!nota->MainTable->Editing()) nota->MainTable->Edit();
        nota->MainTable->FieldByName(QStringLiteral("DESCONTOS")).SetAsDecimal(total);
    }
    return livre;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::habilitaDescontoItem(bool habilita) {
    for (platform::ui::DBEdit* e : {DBEdit12, DBEdit17}) {
        e->setEnabled(habilita);
        platform::ui::SetColor(e, habilita ? platform::ui::clWindow() : platform::ui::clMenu());
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(QObject*) {
    if (!isVisible() || !MainTable || !MainTable->Editing()) return;
    for (platform::ui::DBCheckBox* c : liberacoes()) {
        if (c->isChecked()) c->SetChecked(false);  // a locked box too
        else chkLiberadoICMSClick(c);
    }
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString());
}

}  // namespace purchase::item
