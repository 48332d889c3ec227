// The bank fields of the payment-modality screen: the paying bank, the favoured account's bank
// and the slip's bank of every page, their searches and F3, the Citibank branch and the buttons
// that open the bank registry.
#include <QVariant>

#include "frame/U_Biblioteca.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSetState;
using platform::db::Field;

namespace {
QString tb(const char* t) { return QString::fromUtf8(t); }

// How the exit of a favoured-account bank field names the bank.
enum class SaidaConta {
    Brasil,      // the name; bank 1 empties the clearing code
    Real,        // the name, or nothing without a code
    Bradesco,    // as Real, and a code without a bank keeps the focus with a message
    SempreNome,  // the name, empty without a bank; a failure is ignored
    Hsbc,        // a code other than 0: the name; a failure is ignored
    Estrita,     // an unknown code is refused and keeps the focus
    Nenhuma,
};
struct CampoConta {
    const char* campo;
    const char* pesquisa;
    SaidaConta saida;
};
const CampoConta kCamposConta[] = {
    {"dbeCodBancoForn", "psqBancoBB1", SaidaConta::Brasil},
    {"dbeCodBancoFornReal", "psqBancoReal1", SaidaConta::Real},
    {"dbeCodBancoFornUnb", "psqBancoUnb1", SaidaConta::Real},
    {"dbeCodBancoFornCtb", "psqBancoCtb1", SaidaConta::Real},
    {"dbeCodBancoFornItau", "psqBancoItau1", SaidaConta::Real},
    {"dbeCodBancoFornSantander", "psqBancoSantander1", SaidaConta::Real},
    {"dbeCodBancoFornBradesco", "psqBancoBradesco", SaidaConta::Bradesco},
    {"DBEdit19", "SpeedButton2", SaidaConta::SempreNome},
    {"DBEdit26", "SpeedButton3", SaidaConta::Nenhuma},
    {"DBEdit115", "SpeedButton4", SaidaConta::SempreNome},
    {"DBEdit6", "SpeedButton8", SaidaConta::Hsbc},
    {"DBEdit156", "SpeedButton29", SaidaConta::Estrita},
    {"edtBanrisulBancoFornecedor", "btnBanrisulBancoFornecedor", SaidaConta::Estrita},
    {"edtSafraBancoFornecedor", "btnSafraBancoFornecedor", SaidaConta::Estrita},
    {"edtSofisaBancoFornecedor", "btnSofisaBancoFornecedor", SaidaConta::Estrita},
};
// The slip's bank of every slip page: its search, the label of its name and the bar-code type
// field; whether F3 needs the field enabled, whether an unknown bank is told (Bradesco CNAB
// 240), whether a failed name lookup is ignored.
struct CampoBoleto {
    const char* campo;
    const char* pesquisa;
    const char* rotulo;
    const char* tipo;
    bool f3Habilitado;
    bool avisa;
    bool ignoraFalha;
};
const CampoBoleto kCamposBoleto[] = {
    {"dbtCodBancoFornBB", "psqBancoBB", "lblBancoForn", "dbtTipoCodBarBB", true, false, true},
    {"dbtCodBancoFornReal", "psqBancoReal", "lblBancoFornReal", "dbtTipoCodBarReal", true, false, true},
    {"dbtCodBancoFornUnb", "psqBancoUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", true, false, true},
    {"dbtCodBancoFornCtb", "psqBancoCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", true, false, true},
    {"dbtCodBancoFornItau", "psqBancoItau", "lblBancoFornItau", "dbtTipoCodBarItau", true, false, true},
    {"dbtCodBancoFornSantander", "psqBancoSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander", true, false, true},
    {"dbtCodBancoFornBradesco", "psqBancoBradesco1", "lblBancoFornBradesco", "dbtTipoCodBarBradesco", true, true, true},
    {"DBEdit13", "SpeedButton10", "Label21", "dbtTipoCodBarHSBC", false, false, true},
    {"edBanco", "B_Banco_Pagfor", "lbbanco", "dbtTipoCodBar", false, false, true},
    {"DBEdtCodBancoFornSicoob", "SpBBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", false, false, false},
    {"edtBanrisulBancoFornecedorTT", "btnBanrisulBancoTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", false, false, false},
    {"edtSafraBancoFornecedorTT", "btnSafraBancoTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT", false, false, false},
    {"edtSofisaBancoFornecedorTT", "btnSofisaBancoTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT", false, false, false},
};
const char* const kCadastroBancos[] = {"SpeedButton7",  "cadBanco",      "SpeedButton15", "SpeedButton17", "SpeedButton19",
                                       "SpeedButton21", "SpeedButton14", "SpeedButton25", "SpeedButton5",  "SpeedButton11",
                                       "SpeedButton31", "SpeedButton35", "SpeedButton36", "btnCadastraBancoSafra"};

const CampoConta* contaDe(const QString& nome) {
    for (const CampoConta& c : kCamposConta)
        if (nome == QLatin1String(c.campo)) return &c;
    return nullptr;
}
const CampoBoleto* boletoDe(const QString& nome) {
    for (const CampoBoleto& c : kCamposBoleto)
        if (nome == QLatin1String(c.campo)) return &c;
    return nullptr;
}

// The bank's name; empty for no bank of that code.
QString nomeBanco(const QVariant& codigo) {
    return velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                                    codigo)
        .toString();
}
}  // namespace

void TF_Titulo_Pagar_Detalhe_Modalidade::ligaCamposBanco() {
    const auto f3 = [](QWidget* campo, SpeedButton* botao, std::function<bool()> pode) {
        auto* c = dynamic_cast<Control*>(campo);
        if (!c || !botao) return;
        c->OnKeyDown = [botao, pode](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3 || (pode && !pode())) return;
            botao->Click();
        };
    };
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    SpeedButton6->OnClick = [this](QObject* s) { PesquisaBancoClick(s); };
    f3(DBEdit2, SpeedButton6, {});
    for (const CampoConta& c : kCamposConta) {
        auto* campo = Componente<DBEdit>(tb(c.campo));
        auto* botao = Componente<SpeedButton>(tb(c.pesquisa));
        if (!campo) continue;
        if (QLatin1String(c.campo) == QLatin1String("DBEdit19")) campo->OnExit = [this](QObject* s) { DBEdit19Exit(s); };
        else if (c.saida != SaidaConta::Nenhuma) campo->OnExit = [this](QObject* s) { BancoContaExit(s); };
        if (botao) botao->OnClick = [this](QObject* s) { PesquisaBancoClick(s); };
        std::function<bool()> pode;
        if (QLatin1String(c.campo) == QLatin1String("dbeCodBancoFornReal")) pode = [botao] { return botao->isEnabled(); };
        f3(campo, botao, pode);
    }
    for (const CampoBoleto& c : kCamposBoleto) {
        auto* campo = Componente<DBEdit>(tb(c.campo));
        auto* botao = Componente<SpeedButton>(tb(c.pesquisa));
        if (!campo) continue;
        campo->OnExit = [this](QObject* s) { BancoBoletoExit(s); };
        if (botao) botao->OnClick = [this](QObject* s) { PesquisaBancoClick(s); };
        std::function<bool()> pode;
        if (c.f3Habilitado) pode = [campo] { return campo->isEnabled(); };
        f3(campo, botao, pode);
    }
    for (const char* n : kCadastroBancos)
        if (auto* b = Componente<SpeedButton>(tb(n))) b->OnClick = [this](QObject* s) { CadastraBancosClick(s); };
    if (auto* filial = Componente<DBEdit>(QStringLiteral("dbeFilialCitiBank"))) {
        auto* botao = Componente<SpeedButton>(QStringLiteral("psqFilialCitiBank"));
        filial->OnExit = [this](QObject* s) { dbeFilialCitiBankExit(s); };
        botao->OnClick = [this](QObject* s) { psqFilialCitiBankClick(s); };
        f3(filial, botao, {});
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PesquisaBancoClick(QObject* sender) {
    auto* botao = qobject_cast<QWidget*>(sender);
    const QString nome = botao ? botao->objectName() : QString();
    QWidget* campo = nullptr;
    if (botao == SpeedButton6) campo = DBEdit2;
    for (const CampoConta& c : kCamposConta)
        if (nome == QLatin1String(c.pesquisa)) campo = Componente<QWidget>(tb(c.campo));
    for (const CampoBoleto& c : kCamposBoleto)
        if (nome == QLatin1String(c.pesquisa)) campo = Componente<QWidget>(tb(c.campo));
    if (!campo || !MainTable) return;
    // 1.
    SetActiveControl(campo);
    // 2. and 3.
    const QVariant escolhido = velmo::PesquisaPalavras1(botao == SpeedButton6 ? Q_PesquisaBancoRemessa_SQL : Q_PesquisaBanco_SQL, 2);
    if (escolhido.isNull()) return;
    escreve(botao == SpeedButton6 ? "CODIGO_BANCO_MODALIDADE" : "CODIGO_BANCO_FORNECEDOR", escolhido);
    if (botao == SpeedButton6) {
        DBEdit2Exit(DBEdit2);
        return;
    }
    // The DOC page's field has no exit of its own: the credit page's, when it shows a bank.
    if (campo->objectName() == QLatin1String("DBEdit26")) {
        if (auto* e = Componente<DBEdit>(QStringLiteral("DBEdit19")); e && !e->text().isEmpty()) DBEdit19Exit(e);
        return;
    }
    if (boletoDe(campo->objectName())) BancoBoletoExit(campo);
    else if (campo->objectName() == QLatin1String("DBEdit19")) DBEdit19Exit(campo);
    else BancoContaExit(campo);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(QObject*) {
    Field* banco = campo("CODIGO_BANCO_MODALIDADE");
    if (!banco) return;
    // 1.
    if (!banco->IsNull() && banco->AsInteger() != 0) {
        // 2. The stored line's bank, else the supplier's, else its entity's first active account's.
        if (inserindo() || editando()) {
            platform::db::Sql consulta(tb(Q_BancoFornecedorModalidade_SQL));
            consulta.Bind("titulo", campo("SEQUENCIAL_TITULO_PAGAR")->AsString())
                .Bind("titulo_modalidade", campo("ID_TITULO_PAGAR_MODALIDADE")->AsString());
            platform::db::Query& q = consulta.Open();
            if (!q.IsEmpty()) {
                Field* fornecedor = campo("CODIGO_BANCO_FORNECEDOR");
                const QVariant achado = q.Fields(0).Value();
                if (!fornecedor->ReadOnly && (editando() || fornecedor->AsString().isEmpty())) fornecedor->SetValue(achado);
                escreve("BANCO_CREDITO", nomeBanco(fornecedor->Value()));
            }
        }
        // 3. and 4.
        const QString remessa = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");
        escreve("BANCO_MODALIDADE", velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("NOME"),
                                                             QStringLiteral("CODIGO_BANCO"), remessa, banco->Value()));
        leiaute_pagfor = velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                                  QStringLiteral("CODIGO_BANCO"), remessa, banco->Value())
                             .toString();
        // 5.
        if (leiaute_pagfor.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
            for (TabSheet* t : abasBanco_) t->SetTabVisible(false);
            rtl::Abort();
        }
    }
    // 6.
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoContaExit(QObject* sender) {
    auto* edit = qobject_cast<DBEdit*>(sender);
    const CampoConta* c = edit ? contaDe(edit->objectName()) : nullptr;
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    if (!c || !banco) return;
    const bool presente = !banco->AsString().isEmpty();
    switch (c->saida) {
    case SaidaConta::Brasil:
        if (!presente) return;
        escreve("BANCO_CREDITO", nomeBanco(banco->Value()));
        if (banco->AsInteger() == 1) escreve("CODIGO_COMPENSACAO", QVariant());
        return;
    case SaidaConta::Real:
    case SaidaConta::Bradesco: {
        const QString nome = presente ? nomeBanco(banco->Value()) : QString();
        escreve("BANCO_CREDITO", presente ? QVariant(nome) : QVariant());
        if (c->saida == SaidaConta::Bradesco && presente && nome.isEmpty()) {
            MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), MsgDlgType::mtError, mbOK);
            SetActiveControl(edit);
        }
        return;
    }
    case SaidaConta::SempreNome:
        try {
            escreve("BANCO_CREDITO", nomeBanco(banco->Value()));
        } catch (const std::exception&) {
        }
        if (edit->objectName() == QLatin1String("DBEdit115"))
            controle(QStringLiteral("Panel14"))->setVisible(presente && banco->AsInteger() != 237);
        return;
    case SaidaConta::Hsbc:
        if (!presente || banco->AsInteger() == 0) return;
        try {
            escreve("BANCO_CREDITO", nomeBanco(banco->Value()));
        } catch (const std::exception&) {
        }
        return;
    case SaidaConta::Estrita: {
        if (edit->text().trimmed().isEmpty()) return;
        const QString nome = nomeBanco(banco->Value());
        if (nome.isEmpty()) {
            MessageDlg(QStringLiteral("Banco do Fornecedor não Localizado! Por favor, verifique!"), MsgDlgType::mtError, mbOK);
            escreve("BANCO_CREDITO", QVariant());
            rtl::Abort();
        }
        escreve("BANCO_CREDITO", nome);
        return;
    }
    case SaidaConta::Nenhuma: return;
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit19Exit(QObject* sender) { BancoContaExit(sender); }

void TF_Titulo_Pagar_Detalhe_Modalidade::BancoBoletoExit(QObject* sender) {
    auto* edit = qobject_cast<DBEdit*>(sender);
    const CampoBoleto* c = edit ? boletoDe(edit->objectName()) : nullptr;
    Field* banco = campo("CODIGO_BANCO_FORNECEDOR");
    if (!c || !banco) return;
    auto* tipo = Componente<QWidget>(tb(c->tipo));
    // 1.
    if (auto* rotulo = Componente<Label>(tb(c->rotulo))) {
        try {
            rotulo->SetCaption(nomeBanco(banco->Value()));
        } catch (const std::exception&) {
            if (!c->ignoraFalha) throw;
        }
        if (c->avisa && rotulo->text().isEmpty() && !banco->AsString().isEmpty()) {
            MessageDlg(QStringLiteral("Banco não encontrado. Verifique!"), MsgDlgType::mtError, mbOK);
            SetActiveControl(edit);
        }
    }
    // 2. A bank other than the last one takes that bank's default type; the same bank again keeps
    // the type the user chose.
    const bool outroBanco = !edit->text().trimmed().isEmpty() && banco->AsInteger() != NovoCodBanco;
    Field* idTipo = campo("ID_TIPO_CODBAR");
    // 3.
    if (!outroBanco && !idTipo->AsString().isEmpty()) {
        TipoCodBarExit(tipo);
        return;
    }
    // 4.
    const long long padrao = RetornaTipoCodBarPadrao(banco->AsInteger());
    NovoCodBanco = banco->AsInteger();
    if (padrao > 0) escreve("ID_TIPO_CODBAR", padrao);
    TipoCodBarExit(tipo);
}

long long TF_Titulo_Pagar_Detalhe_Modalidade::RetornaTipoCodBarPadrao(long long banco) {
    return platform::db::Sql(tb(Q_TipoCodBarPadrao_SQL)).Bind("codigo_banco", banco).Value().toLongLong();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::psqFilialCitiBankClick(QObject*) {
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p || !MainTable) return;
    p->Query->Close();
    p->Query->SetSql(SQL_FilialCitiBank);
    p->ResultField = 1;
    p->WordSearch = false;
    const QVariant escolhida = p->Open();
    if (!escolhida.isNull()) escreve("CODIGO_FILIAL", escolhida.toString());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::dbeFilialCitiBankExit(QObject*) {
    auto* rotulo = Componente<Label>(QStringLiteral("lblFilialCitiBank"));
    Field* filial = campo("CODIGO_FILIAL");
    if (!filial || filial->AsString().isEmpty()) {
        rotulo->SetCaption(QString());
        return;
    }
    platform::db::Sql consulta(tb(Q_FilialCitiBank_Inicio_SQL) + SQL_FilialCitiBank + tb(Q_FilialCitiBank_Fim_SQL));
    rotulo->SetCaption(consulta.Bind("codigo_filial", filial->AsString()).Value().toString());
}

// Nothing on this screen is read again afterwards.
void TF_Titulo_Pagar_Detalhe_Modalidade::CadastraBancosClick(QObject*) { velmo::AbreTelaModal(QString::fromLatin1(velmo::telas::kBanco)); }

}  // namespace payables
