#include "receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "receivables/U_Recebimento_Titulo_Conversao_SQL.h"

namespace receivables {

using namespace platform::ui;

platform::ui::GlobalForm<TF_Recebimento_Titulo_Conversao_Detalhe> F_Recebimento_Titulo_Conversao_Detalhe;

namespace {

Label* rotuloDet(QWidget* p, const char* texto, int x, int y, int w = 110) {
    auto* l = new Label(p, QString(), QString::fromUtf8(texto));
    l->setGeometry(x, y + 3, w, 18);
    return l;
}

template <class T>
T* campoDet(QWidget* p, const char* nome, DataSource* ds, const char* field, int x, int y, int w) {
    auto* e = new T(p, QString::fromLatin1(nome), ds, QString::fromLatin1(field));
    e->setGeometry(x, y, w, 22);
    return e;
}

SpeedButton* buscaDet(QWidget* p, const char* nome, int x, int y) {
    auto* b = new SpeedButton(p, QString::fromLatin1(nome), QStringLiteral("..."));
    b->setGeometry(x, y, 24, 22);
    return b;
}

QVariant descricaoDet(const char* tabela, const char* coluna, const char* chave, const QVariant& valor) {
    if (valor.isNull() || valor.toString().trimmed().isEmpty()) return {};
    return velmo::RetornaValorCampo(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave), QString(), valor);
}

}  // namespace

TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(Form* owner) : TF_DetailGrid2(owner) {
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    F_Recebimento_Titulo_Conversao_Detalhe = this;
    DS_Titulo = new DataSource(this, QStringLiteral("DS_Titulo"));
    ListSource = DS_Titulo;
    QWidget* p = Panel_Client;
    auto* ds = DS_Titulo;
    int y = 8;
    const int passo = 27;
    rotuloDet(p, "Número", 12, y);
    DBEdit_Numero = campoDet<DBEdit>(p, "DBEdit_Numero", ds, "NUMERO_TITULO", 130, y, 140);
    rotuloDet(p, "Chave", 300, y, 50);
    DBText_Chave = campoDet<DBText>(p, "DBText_Chave", ds, "SEQUENCIAL_TITULO_RECEBER", 360, y, 120);
    y += passo;
    rotuloDet(p, "Cliente", 12, y);
    Label_Cliente = new Label(p, QStringLiteral("Label_Cliente"));
    Label_Cliente->setGeometry(130, y + 3, 500, 18);
    y += passo;
    struct Codigo {
        const char *rotulo, *nome, *campo, *busca, *descricao, *campoDescricao;
        DBEdit** edit;
        SpeedButton** botao;
        DBText** texto;
        Label** label;
    };
    const Codigo codigos[] = {
        {"Local", "DBEdit_Local", "CODIGO_EMPRESA_LOCAL", "b_local", "DBText_Local", "RAZAO_SOCIAL_EMPRESA_ORIGEM", &DBEdit_Local, &b_local,
         &DBText_Local, nullptr},
        {"Empresa", "DBEdit_Empresa", "CODIGO_EMPRESA", "b_empresa", "Label_Empresa", nullptr, &DBEdit_Empresa, &b_empresa, nullptr,
         &Label_Empresa},
        {"Empenho", "DBEdit_Empenho", "CODIGO_EMPENHO", "b_empenho", "DBText_Empenho", "DESCRICAO_EMPENHO", &DBEdit_Empenho, &b_empenho,
         &DBText_Empenho, nullptr},
        {"Banco", "DBEdit_Banco", "CODIGO_BANCO", "b_banco", "Label_Banco", nullptr, &DBEdit_Banco, &b_banco, nullptr, &Label_Banco},
        {"Espécie", "DBEdit_Especie", "CODIGO_ESPECIE", "b_especie", "DBText_Especie", "DESCRICAO_ESPECIE_TITULO", &DBEdit_Especie,
         &b_especie, &DBText_Especie, nullptr},
        {"Agente", "DBEdit_Agente", "CODIGO_REPRESENTANTE", "b_agente", "DBText_Agente", "RAZAO_SOCIAL_REPRESENTANTE", &DBEdit_Agente,
         &b_agente, &DBText_Agente, nullptr},
        {"Espécie Cobrança", "DBEdit_EspecieCobranca", "ID_ESPECIE_COBRANCA", "b_especie_cobranca", "DBText_EspecieCobranca",
         "DESCRICAO_ESPECIE_COBRANCA", &DBEdit_EspecieCobranca, &b_especie_cobranca, &DBText_EspecieCobranca, nullptr},
        {"Moeda", "DBEdit_Moeda", "CODIGO_INDICE", "b_moeda", "DBText_Moeda", "DESCRICAO_INDICE", &DBEdit_Moeda, &b_moeda, &DBText_Moeda,
         nullptr},
    };
    for (const Codigo& c : codigos) {
        auto* l = rotuloDet(p, c.rotulo, 12, y);
        if (c.edit == &DBEdit_Empenho) Label_Empenho = l;
        *c.edit = campoDet<DBEdit>(p, c.nome, ds, c.campo, 130, y, 90);
        *c.botao = buscaDet(p, c.busca, 224, y);
        if (c.texto) *c.texto = campoDet<DBText>(p, c.descricao, ds, c.campoDescricao, 254, y, 380);
        if (c.label) {
            *c.label = new Label(p, QString::fromLatin1(c.descricao));
            (*c.label)->setGeometry(254, y + 3, 380, 18);
        }
        y += passo;
    }
    rotuloDet(p, "Emissão", 12, y);
    DBEdit_Emissao = campoDet<DBDateEdit>(p, "DBEdit_Emissao", ds, "DATA_EMISSAO", 130, y, 110);
    rotuloDet(p, "Vencimento Original", 260, y, 130);
    DBEdit_VencimentoOriginal = campoDet<DBDateEdit>(p, "DBEdit_VencimentoOriginal", ds, "DATA_VENCIMENTO_ORIGINAL", 390, y, 110);
    y += passo;
    rotuloDet(p, "Vencimento", 12, y);
    DBEdit_Vencimento = campoDet<DBDateEdit>(p, "DBEdit_Vencimento", ds, "DATA_VENCIMENTO", 130, y, 110);
    rotuloDet(p, "Valor", 260, y, 130);
    DBEdit_Valor = campoDet<DBNumberEdit>(p, "DBEdit_Valor", ds, "VALOR", 390, y, 120);
    y += passo;
    rotuloDet(p, "Multa", 12, y);
    DBEdit_Multa = campoDet<DBNumberEdit>(p, "DBEdit_Multa", ds, "MULTA", 130, y, 90);
    rotuloDet(p, "Mora Diária", 260, y, 130);
    DBEdit_Mora = campoDet<DBNumberEdit>(p, "DBEdit_Mora", ds, "MORA_DIARIA", 390, y, 90);
    y += passo;
    rotuloDet(p, "Desconto", 12, y);
    DBEdit_Desconto = campoDet<DBNumberEdit>(p, "DBEdit_Desconto", ds, "DESCONTO", 130, y, 90);
    rotuloDet(p, "%  até", 226, y, 40);
    DBEdit_DataDesconto = campoDet<DBDateEdit>(p, "DBEdit_DataDesconto", ds, "DATA_DESCONTO", 270, y, 110);
    y += passo;
    rotuloDet(p, "Despesas", 12, y);
    DBEdit_Despesas = campoDet<DBNumberEdit>(p, "DBEdit_Despesas", ds, "DESPESAS", 130, y, 90);
    rotuloDet(p, "Nº Título Banco", 260, y, 130);
    DBEdit_TituloBanco = campoDet<DBEdit>(p, "DBEdit_TituloBanco", ds, "NUMERO_TITULO_BANCO", 390, y, 140);
    y += passo;
    rotuloDet(p, "Origem", 12, y);
    DBText_Origem = campoDet<DBText>(p, "DBText_Origem", ds, "ORIGEM", 130, y, 60);
    y += passo;
    rotuloDet(p, "Observação", 12, y);
    DBMemo_Observacao = new DBMemo(p, QStringLiteral("DBMemo_Observacao"), ds, QStringLiteral("OBSERVACAO"));
    DBMemo_Observacao->setGeometry(130, y, 500, 60);
    DBMemo_Observacao->SetMaxLength(1024);
    resize(660, y + 120);

    DBEdit_Local->OnExit = [this](QObject*) { DBEdit_LocalExit(); };
    DBEdit_Empresa->OnExit = [this](QObject*) { DBEdit_EmpresaExit(); };
    DBEdit_Especie->OnExit = [this](QObject*) { DBEdit_EspecieExit(); };
    DBEdit_Agente->OnExit = [this](QObject*) { DBEdit_AgenteExit(); };
    DBEdit_Empenho->OnExit = [this](QObject*) { DBEdit_EmpenhoExit(); };
    DBEdit_EspecieCobranca->OnExit = [this](QObject*) { DBEdit_EspecieCobrancaExit(); };
    DBEdit_Banco->OnExit = [this](QObject*) { DBEdit_BancoExit(); };
    DBEdit_Moeda->OnExit = [this](QObject*) { DBEdit_MoedaExit(); };
    DBEdit_VencimentoOriginal->OnExit = [this](QObject*) { DBEdit_VencimentoOriginalExit(); };
    DBEdit_Desconto->OnEnter = [this](QObject*) { DBEdit_DescontoEnter(); };
    DBEdit_DataDesconto->OnEnter = [this](QObject*) { DBEdit_DataDescontoEnter(); };
    using P = std::vector<std::pair<const char*, QVariant>>;
    b_local->OnClick = [this](QObject*) { pesquisa(DBEdit_Local, velmo::PesquisaPalavras1(Pesquisa_Empresa_Conversao_SQL, 2), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_LocalExit); };
    b_empresa->OnClick = [this](QObject*) { pesquisa(DBEdit_Empresa, velmo::PesquisaPalavras1(Pesquisa_Empresa_Conversao_SQL, 2), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpresaExit); };
    b_especie->OnClick = [this](QObject*) { pesquisa(DBEdit_Especie, velmo::PesquisaPalavras1(Pesquisa_Especie_Conversao_SQL, 2), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit); };
    b_agente->OnClick = [this](QObject*) { pesquisa(DBEdit_Agente, velmo::PesquisaPalavras1(Pesquisa_Agente_Conversao_SQL, 2), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_AgenteExit); };
    b_empenho->OnClick = [this](QObject*) {
        const QVariant codigo = plano_contas_unificado != 0
                                    ? velmo::PesquisaPalavras(Pesquisa_Empenho_Unificado_Conversao_SQL,
                                                              P{{"EMPRESA", MainTable ? MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value() : QVariant()}}, 2)
                                    : velmo::PesquisaPalavras1(Pesquisa_Empenho_Conversao_SQL, 2);
        pesquisa(DBEdit_Empenho, codigo, &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit);
    };
    b_especie_cobranca->OnClick = [this](QObject*) {
        const QVariant codigo = velmo::PesquisaPalavras1(Pesquisa_Especie_Cobranca_Conversao_SQL, 2);
        pesquisa(DBEdit_EspecieCobranca, codigo.isNull() ? codigo : QVariant(codigo.toLongLong()), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieCobrancaExit);
    };
    b_banco->OnClick = [this](QObject*) { pesquisa(DBEdit_Banco, velmo::PesquisaPalavras1(Pesquisa_Banco_Conversao_SQL, 2), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_BancoExit); };
    b_moeda->OnClick = [this](QObject*) { pesquisa(DBEdit_Moeda, velmo::PesquisaPalavras1(Pesquisa_Moeda_Conversao_SQL, 2), &TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_MoedaExit); };
    for (auto [e, b] : std::initializer_list<std::pair<DBEdit*, SpeedButton*>>{
             {DBEdit_Local, b_local}, {DBEdit_Empresa, b_empresa}, {DBEdit_Especie, b_especie}, {DBEdit_Agente, b_agente},
             {DBEdit_Empenho, b_empenho}, {DBEdit_EspecieCobranca, b_especie_cobranca}, {DBEdit_Banco, b_banco}, {DBEdit_Moeda, b_moeda}})
        LigaPesquisaF3(e, b);
}

bool TF_Recebimento_Titulo_Conversao_Detalhe::editando() const { return MainTable && MainTable->Editing(); }

void TF_Recebimento_Titulo_Conversao_Detalhe::pesquisa(DBEdit* c, const QVariant& codigo, void (TF_Recebimento_Titulo_Conversao_Detalhe::*saida)()) {
    if (codigo.isNull() || !c->isEnabled() || !MainTable) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(c->DataField).SetValue(codigo);
    (this->*saida)();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow(QObject* sender) {
    // 1.
    FirstTabField = DBEdit_Local;
    TF_DetailGrid2::FormShow(sender);
    if (MainTable && MainTable->Active())
        Label_Cliente->SetCaption(
            MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsString() + QStringLiteral(" - ") +
            descricaoDet("VELMO_FIN.CLIENTE", "RAZAO_SOCIAL", "CODIGO_CLIENTE", MainTable->FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                .toString());
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Label_Empenho->SetCaption(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    if (MainTable && MainTable->Active()) {
        DBEdit_EmpresaExit();
        DBEdit_BancoExit();
    }
}

namespace {
void poeDescricaoDet(platform::db::Query* t, const char* campo, const QVariant& v) {
    if (t && t->Editing()) t->FieldByName(QString::fromLatin1(campo)).SetValue(v);
}
QVariant valorDet(platform::db::Query* t, const char* campo) { return t ? t->FieldByName(QString::fromLatin1(campo)).Value() : QVariant(); }
}  // namespace

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_LocalExit() {
    if (!editando()) return;
    poeDescricaoDet(MainTable, "RAZAO_SOCIAL_EMPRESA_ORIGEM",
                 descricaoDet("VELMO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", valorDet(MainTable, "CODIGO_EMPRESA_LOCAL")));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpresaExit() {
    Label_Empresa->SetCaption(descricaoDet("VELMO_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", valorDet(MainTable, "CODIGO_EMPRESA")).toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieExit() {
    if (!editando()) return;
    poeDescricaoDet(MainTable, "DESCRICAO_ESPECIE_TITULO",
                 descricaoDet("VELMO_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", valorDet(MainTable, "CODIGO_ESPECIE")));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_AgenteExit() {
    if (!editando()) return;
    poeDescricaoDet(MainTable, "RAZAO_SOCIAL_REPRESENTANTE",
                 descricaoDet("VELMO_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE", valorDet(MainTable, "CODIGO_REPRESENTANTE")));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EmpenhoExit() {
    if (!editando()) return;
    poeDescricaoDet(MainTable, "DESCRICAO_EMPENHO", descricaoDet("VELMO_GER.EMPENHO", "DESCRICAO", "CODIGO_EMPENHO", valorDet(MainTable, "CODIGO_EMPENHO")));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_EspecieCobrancaExit() {
    poeDescricaoDet(MainTable, "DESCRICAO_ESPECIE_COBRANCA",
                 descricaoDet("VELMO_FIN.ESPECIE_COBRANCA", "DESCRICAO", "ID_ESPECIE_COBRANCA", valorDet(MainTable, "ID_ESPECIE_COBRANCA")));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_BancoExit() {
    Label_Banco->SetCaption(descricaoDet("VELMO_FIN.BANCO", "NOME", "CODIGO_BANCO", valorDet(MainTable, "CODIGO_BANCO")).toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_MoedaExit() {
    if (!editando()) return;
    const QVariant moeda = valorDet(MainTable, "CODIGO_INDICE");
    poeDescricaoDet(MainTable, "DESCRICAO_INDICE", descricaoDet("VELMO_FIN.INDICE", "DESCRICAO", "CODIGO_INDICE", moeda));
    const QString mascara = descricaoDet("VELMO_FIN.INDICE", "MASCARA", "CODIGO_INDICE", moeda).toString();
    if (!mascara.isEmpty())
        for (const char* c : {"VALOR", "MULTA", "DESPESAS"}) MainTable->FieldByName(QString::fromLatin1(c)).DisplayFormat = mascara;
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_VencimentoOriginalExit() {
    if (!MainTable || MainTable->State() != platform::db::DataSetState::Insert) return;
    MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(valorDet(MainTable, "DATA_VENCIMENTO_ORIGINAL"));
    DBEdit_Vencimento->setEnabled(false);
    FocaSePuder(DBEdit_Moeda);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_DescontoEnter() { DBEdit_DataDesconto->setEnabled(true); }

void TF_Recebimento_Titulo_Conversao_Detalhe::DBEdit_DataDescontoEnter() {
    if (!MainTable || MainTable->FieldByName(QStringLiteral("DESCONTO")).AsDecimal().sign() != 0) return;
    if (MainTable->Editing()) MainTable->FieldByName(QStringLiteral("DATA_DESCONTO")).SetValue(QVariant());
    DBEdit_DataDesconto->setEnabled(false);
    FocaSePuder(DBEdit_Despesas);
}

}  // namespace receivables
