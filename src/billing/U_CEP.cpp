/*
 * Asks the postal-code service for addresses and copies what it finds into the local city and
 * postal-code tables. Consulta is the core: it clears Dados, asks for one code, fills Dados from
 * the answer and lets SincronizaTabelas store it. Pesquisa puts the modal screen in front of that:
 * btnLocalizarClick fills the memory table CDS with the matches, and the code of its current row
 * then goes to Consulta. The rows on the screen therefore serve for choosing, and Dados comes from
 * a second call to the service.
 */
#include "billing/U_CEP.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "billing/U_CEP_SQL.h"
#include "frame/NumEdit.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/net/Net.h"
#include "soap/WS_CEP/WS_CEP.h"

namespace billing {

using namespace platform::ui;
using platform::db::FieldType;
using platform::db::Sql;

namespace {

// The authentication text and the client information the service expects with each call.
QString hashAut() { return qEnvironmentVariable("VELMO_SERVICO_CEP_HASH"); }
QString info() { return qEnvironmentVariable("VELMO_SERVICO_CEP_INFO"); }

// The service gives the eight digits; the tables keep "99999-999".
QString comHifen(const QString& cep) { return cep.length() > 5 ? cep.left(5) + u'-' + cep.mid(5) : cep; }

}  // namespace

TF_CEP::TF_CEP(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_CEP"));
    setWindowTitle(QStringLiteral("Pesquisa CEP"));
    resize(640, 420);

    pnlPesquisa = new Panel(this, QStringLiteral("pnlPesquisa"));
    pnlPesquisa->setMinimumHeight(96);
    Panel::SetAlign(pnlPesquisa, Align::Top);
    auto* g = new QGridLayout(pnlPesquisa);
    // Places a label at the given column and its edit one to the right, so callers pass 0 or 2.
    // The edit must exist already, because it becomes the label's buddy, the control that the
    // label's shortcut focuses.
    auto campo = [&](int linha, int coluna, Label*& rotulo, const char* nomeRotulo, const QString& texto, QWidget* edit) {
        rotulo = new Label(pnlPesquisa, QString::fromLatin1(nomeRotulo), texto);
        rotulo->setBuddy(edit);
        g->addWidget(rotulo, linha, coluna);
        g->addWidget(edit, linha, coluna + 1);
    };
    edtEnd = new Edit(pnlPesquisa, QStringLiteral("edtEnd"));
    edtBairro = new Edit(pnlPesquisa, QStringLiteral("edtBairro"));
    edtMunic = new Edit(pnlPesquisa, QStringLiteral("edtMunic"));
    edtUf = new Edit(pnlPesquisa, QStringLiteral("edtUf"));
    spnLimite = new velmo::TNumEdit(pnlPesquisa, QStringLiteral("spnLimite"));
    spnLimite->SetDecimals(0);
    spnLimite->SetValue(30);
    campo(0, 0, lblEnd, "lblEnd", QStringLiteral("Endereço"), edtEnd);
    campo(1, 0, lblBairro, "lblBairro", QStringLiteral("Bairro"), edtBairro);
    campo(2, 0, lblMunic, "lblMunic", QStringLiteral("Município"), edtMunic);
    campo(0, 2, lblUf, "lblUf", QStringLiteral("UF"), edtUf);
    campo(1, 2, lblLimite, "lblLimite", QStringLiteral("Limitar ao máximo"), spnLimite);
    btnLocalizar = new Button(pnlPesquisa, QStringLiteral("btnLocalizar"), QStringLiteral("&Localizar"));
    g->addWidget(btnLocalizar, 2, 3);
    g->setColumnStretch(1, 1);

    pnlBotoes = new Panel(this, QStringLiteral("pnlBotoes"));
    pnlBotoes->setMinimumHeight(40);
    Panel::SetAlign(pnlBotoes, Align::Bottom);
    auto* h = new QHBoxLayout(pnlBotoes);
    h->addStretch();
    B_OK = new Button(pnlBotoes, QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_OK->ModalResult = mrOk;
    B_Cancela = new Button(pnlBotoes, QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    B_Cancela->ModalResult = mrCancel;
    h->addWidget(B_OK);
    h->addWidget(B_Cancela);

    CDS = new platform::db::MemTable(this);
    CDS->setObjectName(QStringLiteral("CDS"));
    // Nine characters hold the eight digits plus the hyphen that comHifen puts in.
    CDS->AddFieldDef(QStringLiteral("Cep"), FieldType::String, 9);
    CDS->AddFieldDef(QStringLiteral("Endereco"), FieldType::String, 100);
    CDS->AddFieldDef(QStringLiteral("Bairro"), FieldType::String, 100);
    CDS->AddFieldDef(QStringLiteral("Municipio"), FieldType::String, 100);
    CDS->AddFieldDef(QStringLiteral("Uf"), FieldType::String, 2);
    CDS->Open();
    DS = new DataSource(this, QStringLiteral("DS"), CDS);
    grdCEP = new Grid(this, QStringLiteral("grdCEP"), DS);
    grdCEP->ReadOnly = true;
    Panel::SetAlign(grdCEP, Align::Client);
    AddColumns(grdCEP, {{.Caption = QStringLiteral("CEP"), .FieldName = QStringLiteral("Cep"), .Width = 80},
                        {.Caption = QStringLiteral("Endereco"), .FieldName = QStringLiteral("Endereco"), .Width = 220},
                        {.Caption = QStringLiteral("Bairro"), .FieldName = QStringLiteral("Bairro"), .Width = 130},
                        {.Caption = QStringLiteral("Municipio"), .FieldName = QStringLiteral("Municipio"), .Width = 130},
                        {.Caption = QStringLiteral("UF"), .FieldName = QStringLiteral("Uf"), .Width = 35}});

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Localizar1 = PopupMenu1->AddItem(QStringLiteral("Localizar1"), QStringLiteral("&Localizar"));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) { PopupMenu1->popup(mapToGlobal(p)); });

    btnLocalizar->OnClick = [this](QObject* s) { btnLocalizarClick(s); };
    Localizar1->OnClick = [this](QObject* s) { btnLocalizarClick(s); };
    // A double click goes through the OK button, so Pesquisa sees the same mrOk as for a click on
    // it.
    grdCEP->OnDblClick = [this](QObject*) { B_OK->Click(); };
}

// Replaces the whole record, which brings the city key back to 0 and empties the texts, so a
// lookup that fails cannot leave the previous address behind.
void TF_CEP::Inicializa() { Dados = TDadosCEP{}; }

int TF_CEP::Consulta(const QString& pCEP) {
    Inicializa();
    QString cep = pCEP;
    // The service is asked with bare digits: "12345-678" becomes "12345678". The length test
    // guards at(5), which must not be called on a shorter text; a code without a hyphen in that
    // place goes out unchanged.
    if (cep.length() > 5 && cep.at(5) == u'-') cep.remove(5, 1);
    soap::ws_cep::CepStructArray resposta;
    try {
        resposta = soap::ws_cep::GetIKorvidCep()->ConsultaCep(hashAut(), cep, info());
    } catch (const platform::net::NetError&) {  // faults of the service too
        return 9;
    }
    if (resposta.empty()) return -1;
    // When several addresses come back, the first one is taken and the rest are ignored.
    const auto& r = resposta.front();
    Dados.CodigoMunicipio = r.get(u"cod_munic").toString();
    Dados.CEP = comHifen(r.get(u"cep").toString());
    Dados.Endereco = r.get(u"endereco").toString();
    Dados.UF = r.get(u"uf").toString();
    Dados.Municipio = r.get(u"nome_munic").toString();
    Dados.Bairro = r.get(u"bairro").toString();
    // Must follow the assignments above, since it reads its values from Dados and adds the city
    // key to it. A database error here leaves this method as an exception, with Dados already
    // filled.
    SincronizaTabelas();
    return 0;
}

// The city comes first because the postal-code row refers to it by Dados.IDCidade. Rows that exist
// are left as they are, even when the service now gives another street or district.
void TF_CEP::SincronizaTabelas() {
    Sql cidade(QString::fromUtf8(Q_Cidade_SQL));
    // The name has to match the stored one exactly within the state; a different spelling counts
    // as a new city.
    auto& qc = cidade.Bind("UF", Dados.UF).Bind("DESCRICAO", Dados.Municipio).Open();
    if (!qc.IsEmpty()) {
        Dados.IDCidade = qc.FieldByName(QStringLiteral("ID_CIDADE")).AsInteger();
    } else {
        // The key is drawn before the insert and kept in Dados, so the postal-code row below can
        // use it without reading the city back.
        Dados.IDCidade = velmo::RetornaSequencia(QStringLiteral("VELMO_FIN.SQ_CIDADE"));
        Sql(QString::fromUtf8(kCEP_InsereCidade))
            .Bind("ID_CIDADE", Dados.IDCidade)
            .Bind("DESCRICAO", Dados.Municipio)
            .Bind("UF", Dados.UF)
            .Bind("CODIGO_MUNICIPIO_IBGE", Dados.CodigoMunicipio.trimmed())
            .Exec();
    }
    Sql existente(QString::fromUtf8(Q_CEP_SQL));
    // Looked up in the hyphenated form, the one in which Consulta leaves Dados.CEP and in which
    // the row is inserted.
    if (existente.Bind("CEP", Dados.CEP).Open().IsEmpty())
        Sql(QString::fromUtf8(kCEP_InsereCep))
            .Bind("CEP", Dados.CEP)
            .Bind("LOGRADOURO", Dados.Endereco)
            .Bind("CODIGO_CIDADE", Dados.IDCidade)
            .Bind("BAIRRO", Dados.Bairro)
            .Exec();
}

int TF_CEP::Pesquisa() {
    if (ShowModal() != mrOk) return -2;
    // The memory table's current row is the choice. With no rows, Consulta gets an empty text and
    // its result is returned like that of a chosen code.
    return Consulta(CDS->IsEmpty() ? QString() : CDS->FieldByName(QStringLiteral("Cep")).AsString());
}

void TF_CEP::btnLocalizarClick(QObject*) {
    // The service is called before the table is emptied, so an exception from it leaves the
    // earlier matches on the screen.
    const auto resposta = soap::ws_cep::GetIKorvidCep()->ConsultaEndereco(hashAut(), edtEnd->Text(), edtBairro->Text(), edtMunic->Text(),
                                                                          edtUf->Text(), int(spnLimite->Value()), info());
    // Held until the method returns, so it covers the whole refill as well as the move to the
    // first row.
    platform::db::ControlsOff quieto(*CDS);
    CDS->EmptyTable();
    for (const auto& r : resposta) {
        CDS->Append();
        CDS->FieldByName(QStringLiteral("Cep")).SetAsString(comHifen(r.get(u"cep").toString()));
        CDS->FieldByName(QStringLiteral("Endereco")).SetAsString(r.get(u"endereco").toString());
        CDS->FieldByName(QStringLiteral("Bairro")).SetAsString(r.get(u"bairro").toString());
        CDS->FieldByName(QStringLiteral("Municipio")).SetAsString(r.get(u"nome_munic").toString());
        CDS->FieldByName(QStringLiteral("Uf")).SetAsString(r.get(u"uf").toString());
        CDS->Post();
    }
    // Appending leaves the last match current; going back to the first makes that the one taken if
    // the user presses OK without picking a row.
    CDS->First();
    SetActiveControl(grdCEP);
}

}  // namespace billing
