// The freight's origin and destination cities on the transport tab, each typed or searched with
// its name beside it, and the freight letter the note was made from.
#include <QHBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/ui/Dialogs.h"
#include "purchase/CabecalhoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using platform::db::DataSet;
using namespace platform::ui;

// Lays out one row with both cities, then the freight letter grid. The local lambda builds the
// same four controls for each city, so a change to the row is made once. tbsTransporte with its
// layout, gbCartaFrete and the query Q_CartaFrete have to exist before this runs.
void TF_Nota_Entrada_Detalhe_Novo::ligaCidadesFrete() {
    auto* p = pnCidadesFrete = new Panel(tbsTransporte, QStringLiteral("pnCidadesFrete"));
    auto* h = new QHBoxLayout(p);
    h->setContentsMargins(4, 0, 4, 2);
    // The edit and the button come back through the reference parameters e and b. Both calls must
    // therefore run before the handlers below are attached, since until then the members do not
    // point at these controls.
    const auto cidade = [&](const char* rotulo, const char* edicao, const char* botao, const char* campo, const char* descricao,
                            DBEdit*& e, SpeedButton*& b) {
        h->addWidget(new Label(p, {}, QString::fromUtf8(rotulo)));
        e = new DBEdit(p, QString::fromLatin1(edicao), DS_Nota_Entrada, QString::fromLatin1(campo));
        e->setFixedWidth(60);
        h->addWidget(e);
        b = new SpeedButton(p, QString::fromLatin1(botao), QStringLiteral("..."));
        b->setFixedWidth(24);
        h->addWidget(b);
        // The city's name is itself a field of the note's header, filled by descricaoCidade. The
        // control is named after its edit, so DBEdit19 gives DBEdit19_Cidade.
        auto* nome = new DBText(p, QString::fromLatin1(edicao) + QStringLiteral("_Cidade"), DS_Nota_Entrada, QString::fromLatin1(descricao));
        nome->setMinimumWidth(160);
        h->addWidget(nome);
    };
    cidade("Município Origem", "DBEdit19", "btnCidadeOrigem", "ORIGEM_FRETE", "CID_ORIG_DESC", DBEdit19, btnCidadeOrigem);
    cidade("Município Destino", "DBEdit22", "btnCidadeDestino", "DESTINO_FRETE", "CID_DEST_DESC", DBEdit22, btnCidadeDestino);
    h->addStretch();
    tbsTransporte->layout()->addWidget(p);
    btnCidadeOrigem->OnClick = [this](QObject* s) { btnCidadeOrigemClick(s); };
    btnCidadeDestino->OnClick = [this](QObject* s) { btnCidadeDestinoClick(s); };
    DBEdit19->OnExit = [this](QObject* s) { DBEdit19Exit(s); };
    DBEdit22->OnExit = [this](QObject* s) { DBEdit22Exit(s); };
    DBEdit19->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit19KeyDown(s, k); };
    DBEdit22->OnKeyDown = [this](QObject* s, int& k, Qt::KeyboardModifiers) { DBEdit22KeyDown(s, k); };

    // The freight letter: its CT-e and the subcontracted value.
    Q_CartaFrete->SetSql(QString::fromUtf8(Q_CartaFrete_SQL));
    // The money format is put on the fields at each opening, so it does not depend on the query
    // being open now.
    Q_CartaFrete->AfterOpen = [](DataSet& d) { Q_CartaFreteAfterOpen(d); };
    DS_CartaFrete = new DataSource(this, QStringLiteral("DS_CartaFrete"), Q_CartaFrete);
    // A Qt widget holds one layout, so gbCartaFrete must come here without any.
    auto* v = new QVBoxLayout(gbCartaFrete);
    v->setContentsMargins(4, 2, 4, 2);
    view_CartaFrete = new DBGrid(gbCartaFrete, QStringLiteral("view_CartaFrete"), DS_CartaFrete);
    view_CartaFrete->AddColumn({.Caption = QStringLiteral("CT-e"), .FieldName = QStringLiteral("NUMERO_CTE"), .Width = 70});
    view_CartaFrete->AddColumn({.Caption = QStringLiteral("Valor CT-e"), .FieldName = QStringLiteral("VALOR_CTE"), .Width = 90});
    view_CartaFrete->AddColumn({.Caption = QStringLiteral("Carta Frete"), .FieldName = QStringLiteral("NUMERO_CARTA_FRETE"), .Width = 80});
    view_CartaFrete->AddColumn({.Caption = QStringLiteral("Valor Carta Frete"), .FieldName = QStringLiteral("VALOR_CARTA_FRETE"), .Width = 110});
    view_CartaFrete->setFixedHeight(52);
    v->addWidget(view_CartaFrete);
}

// Shared by both search buttons. The field name and the exit handler passed in must belong to the
// same edit, because the handler is what turns the chosen code into a name. A search closed
// without a choice leaves the note as it was.
void TF_Nota_Entrada_Detalhe_Novo::escolheCidade(DBEdit* edicao, const char* campo, void (TF_Nota_Entrada_Detalhe_Novo::*saida)(QObject*)) {
    FocaSePuder(edicao);
    const QVariant escolha = velmo::PesquisaPalavras(PesquisaCidadeFrete_SQL, {}, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    // The edit state is needed for SetValue and also for the exit handler at the end:
    // descricaoCidade does nothing on a header that is not being edited.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo(campo).SetValue(escolha);
    edicao->refresh();
    (this->*saida)(edicao);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick(QObject*) {
    escolheCidade(DBEdit19, "ORIGEM_FRETE", &TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit);
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick(QObject*) {
    escolheCidade(DBEdit22, "DESTINO_FRETE", &TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit);
}

// Reads the city code from the header field, looks up descricao by id_cidade and writes it to the
// name field. Leaving the edit while the note is only being viewed changes nothing. A null code
// skips the lookup and ends in the clearing below.
void TF_Nota_Entrada_Detalhe_Novo::descricaoCidade(const char* campo, const char* descricao) {
    if (!MainTable || !MainTable->Editing()) return;
    const QVariant cidade = Campo(campo).Value();
    const QVariant nome = cidade.isNull() ? QVariant()
                                          : velmo::RetornaValorCampo(QStringLiteral("velmo_fin.cidade"), QStringLiteral("descricao"),
                                                                     QStringLiteral("id_cidade"), QString(), cidade);
    auto& f = Campo(descricao);
    // A code the lookup has no name for clears the field, so the name of the previous city does
    // not stay beside the new code.
    if (nome.isNull()) f.Clear();
    else f.SetValue(nome);
}

// The text is committed first because descricaoCidade reads the field and not the edit. With
// another sender the commit is skipped and the name is worked out from the code already stored.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit(QObject* sender) {
    if (sender == DBEdit19) DBEdit19->CommitPendingEdit();
    descricaoCidade("ORIGEM_FRETE", "CID_ORIG_DESC");
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit(QObject* sender) {
    if (sender == DBEdit22) DBEdit22->CommitPendingEdit();
    descricaoCidade("DESTINO_FRETE", "CID_DEST_DESC");
}

// Static, as it works on the data set it is given and needs nothing from the screen. A column the
// query does not return is skipped. The closing 0.00 of the format keeps both decimals, so zero
// reads 0.00.
void TF_Nota_Entrada_Detalhe_Novo::Q_CartaFreteAfterOpen(DataSet& d) {
    for (const char* coluna : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
        if (auto* f = d.FindField(QString::fromLatin1(coluna))) f->DisplayFormat = QStringLiteral("##,###,##0.00");
}

}  // namespace purchase
