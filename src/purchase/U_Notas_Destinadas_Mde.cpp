/*
 * Builds the event dialog in code and prepares it for one kind of batch. The constructor lays the
 * controls on Panel_Client and hooks FormCreate, which stamps the event's date. The opener then
 * calls either ApenasEventosNFe or TravaEvento, both of which work on list positions taken from
 * Evento.
 */
#include "purchase/U_Notas_Destinadas_Mde.h"

#include <QGridLayout>

namespace purchase {

using namespace platform::ui;

GlobalForm<TF_Notas_Destinadas_Mde> F_Notas_Destinadas_Mde;

namespace {
QString fd(const char* t) { return QString::fromUtf8(t); }
}  // namespace

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(Form* owner) : TFilter5(owner) {
    setObjectName(QStringLiteral("F_Notas_Destinadas_Mde"));
    const QString titulo = fd("Manifestação do Destinatário");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    Position = FormPosition::poScreenCenter;
    resize(560, 420);
    // The global follows the dialog built last, so a second instance replaces the first here.
    F_Notas_Destinadas_Mde = this;
    SpeedButton2->setText(fd("Envia"));
    SpeedButton1->setText(fd("&Cancela"));
    auto* g = new QGridLayout(Panel_Client);
    Memo1 = new Memo(Panel_Client, QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    ComboBox1 = new ComboBox(Panel_Client, QStringLiteral("ComboBox1"));
    // The captions must stay in the order of Evento, since position is the only link between the
    // two: index 4 has to be Desacordo.
    ComboBox1->SetItems({fd("Conhecimento da Operação"), fd("Confirmação da Operação"), fd("Desconhecimento da Operação"),
                         fd("Operação não realizada"), fd("Desacordo"), fd("Cancelamento Desacordo")});
    Memo2 = new Memo(Panel_Client, QStringLiteral("Memo2"));
    cxDataEvento = new Edit(Panel_Client, QStringLiteral("cxDataEvento"));
    cxDataEvento->SetReadOnly(true);
    edFuso = new Edit(Panel_Client, QStringLiteral("edFuso"));
    edFuso->SetReadOnly(true);
    // A fixed text, not worked out from the workstation's clock or time zone.
    edFuso->setText(QStringLiteral("-03:00"));
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label1"), fd("Chaves")), 0, 0, 1, 3);
    g->addWidget(Memo1, 1, 0, 1, 3);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label2"), fd("Evento")), 2, 0);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label4"), fd("Data Evento")), 2, 1);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label5"), fd("Fuso")), 2, 2);
    g->addWidget(ComboBox1, 3, 0);
    g->addWidget(cxDataEvento, 3, 1);
    g->addWidget(edFuso, 3, 2);
    g->addWidget(new Label(Panel_Client, QStringLiteral("Label3"), fd("Justificativa")), 4, 0, 1, 3);
    g->addWidget(Memo2, 5, 0, 1, 3);
    g->setRowStretch(1, 2);
    g->setRowStretch(5, 1);
    OnCreate = [this](QObject* s) { FormCreate(s); };
}

void TF_Notas_Destinadas_Mde::FormCreate(QObject*) {
    // The moment is taken once, so the field and DataEvento agree however long the dialog stays
    // open.
    DataEvento = QDateTime::currentDateTime();
    cxDataEvento->setText(DataEvento.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

// Cuts from the end until four items are left: of six, indexes 5 and 4 go and 0 to 3 keep their
// meaning. A second call removes nothing.
void TF_Notas_Destinadas_Mde::ApenasEventosNFe() {
    while (ComboBox1->count() > Desacordo) ComboBox1->removeItem(ComboBox1->count() - 1);
    ComboBox1->SetItemIndex(Ciencia);
    ComboBox1->setEnabled(true);
}

// The item must still be in the list, so the two CT-e events cannot be locked after
// ApenasEventosNFe has run.
void TF_Notas_Destinadas_Mde::TravaEvento(Evento evento) {
    ComboBox1->SetItemIndex(evento);
    ComboBox1->setEnabled(false);
}

}  // namespace purchase
