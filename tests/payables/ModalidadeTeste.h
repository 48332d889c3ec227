#pragma once
// What the payment-modality tests share: a clone of the demo with two titles of a supplier of
// its own (one naming a favoured party), their lines written by case, and the screen opened as
// the title detail's buttons open it, looked at and left without saving.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Grade.h"
#include "fixtures/Saida.h"
#include "payables/AbreTitulo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

namespace modalidadeteste {

using namespace platform::ui;
using payables::TF_Titulo_Pagar;
using payables::TF_Titulo_Pagar_Detalhe_Modalidade;

using Tela = TF_Titulo_Pagar_Detalhe_Modalidade;

// Titles entered by hand: 99601 of company 1, 1.000,00, of supplier 99601 (a savings account, its own bank data
// and PIX key); title 99602 of the same supplier with a favoured party.
inline const char kTitulos[] = R"SQL(
INSERT INTO velmo_fin.banco (codigo_banco, nome) VALUES (33, 'Santander'), (41, 'Banrisul'), (104, 'Caixa'),
  (356, 'Banco Real'), (399, 'HSBC'), (409, 'Unibanco'), (422, 'Safra'), (637, 'Sofisa'), (745, 'Citibank'),
  (756, 'Sicoob') ON CONFLICT (codigo_banco) DO NOTHING;
INSERT INTO velmo_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, ativa) VALUES
  (99601, 99601, 'Fornecedor Poupança', 'Poupança', 1), (99602, 99602, 'Favorecido', 'Favorecido', 1);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, tipo_conta, codigo_banco, codigo_agencia,
  digito_agencia, conta_corrente_fornecedor, digito_conta_corrente, tipo_pessoa, tipo_chave, chave_pix) VALUES
  (99601, 99601, 'Fornecedor Poupança', '2', 341, '1234', '5', '98765', '4', 'J', '02', 'poupanca@exemplo.com.br'),
  (99602, 99602, 'Favorecido', '1', NULL, NULL, NULL, NULL, NULL, 'F', NULL, NULL);
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor, sequencial_especie_titulo, usuario_criacao, origem) VALUES (99601, 'T-99601', 1, 99601, date '2026-12-01', date '2026-12-31', 1000.00, 25501, 'VELMO_LOGIN', 'M');
INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, codigo_empresa_local, codigo_fornecedor, data_emissao,
  data_vencimento, valor, codigo_favorecido, sequencial_especie_titulo, usuario_criacao, origem) VALUES (99602, 'T-99602', 1, 99601, date '2026-12-01', date '2026-12-31', 300.00, 99602, 25501, 'VELMO_LOGIN', 'M');
)SQL";

// A line of a title on a bank, with a modality code.
inline std::string linha(long long id, long long titulo, int banco, const char* codigo, const char* valor = "100.00",
                  const std::string& mais = {}, const std::string& valoresMais = {}) {
    return "INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, "
           "codigo_banco_modalidade, modalidade_pagamento, codigo_indice" + mais + ") VALUES (" + std::to_string(id) + ", " +
           std::to_string(titulo) + ", " + valor + ", " + std::to_string(banco) + ", '" + codigo + "', 1" + valoresMais + ");";
}

class ModalidadePagamento : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql(kTitulos);
    }
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    // The title found in the list and opened with its change button; `ver` runs while it shows.
    void abreTitulo(long long titulo, const std::function<void()>& ver, int devolucao = 0) {
        titulopagarteste::abreTitulo(script, lista, titulo, [&ver](payables::TF_Titulo_Pagar_Detalhe&) { ver(); }, devolucao);
    }
    Tela& tela() { return *payables::F_Titulo_Pagar_Detalhe_Modalidade; }
    // The line opened with its change button; `ver` looks at the screen while it shows.
    void abreLinha(long long id, const std::function<void(Tela&)>& ver) {
        auto* d = lista->Detalhe;
        ASSERT_TRUE(escolheLinha(id)) << id;
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [this, ver](Form& f) { fecha(f, ver); });
        d->SpeedButton2->Press();
    }
    // The tab opened afresh (it reads the lines again) and the line clicked in its list.
    bool escolheLinha(long long id) {
        auto* d = lista->Detalhe;
        if (d->PageControl1->currentWidget() == d->TabSheet4 && !testes::clicaAba(d->TabSheet1)) return false;
        return testes::clicaAba(d->TabSheet4) &&
               testes::clicaLinhaCom(d->DBGrid_Modalidade, *d->Q_Titulo_Modalidade, QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), id);
    }
    void novaLinha(const std::function<void(Tela&)>& ver) {
        script.ExpectModal("F_Titulo_Pagar_Detalhe_Modalidade", [this, ver](Form& f) { fecha(f, ver); });
        ASSERT_TRUE(testes::clicaAba(lista->Detalhe->TabSheet4));  // the clerk opens the tab
        lista->Detalhe->SpeedButton1->Press();
    }
    // Looked at, then left without saving.
    void fecha(Form& f, const std::function<void(Tela&)>& ver) {
        auto& t = static_cast<Tela&>(f);
        ver(t);
        testes::saiSemGravar(script, t);
    }
    static QString valor(Tela& t, const char* coluna) { return t.MainTable->FieldByName(QString::fromLatin1(coluna)).AsString(); }
    // The bank tabs the window shows.
    static QStringList abasVisiveis(Tela& t) {
        QStringList v;
        for (int i = 0; i < t.PageControl1->count(); ++i)
            if (t.PageControl1->isTabVisible(i)) v << t.PageControl1->widget(i)->objectName();
        return v;
    }
    // The edit bound to a column on a page of the screen.
    template <class T = DBEdit>
    static T* naPagina(Tela& t, const char* pagina, const char* coluna) {
        for (T* e : t.Componente<QWidget>(QString::fromLatin1(pagina))->findChildren<T*>())
            if (e->DataField == QLatin1String(coluna)) return e;
        return nullptr;
    }
    QPointer<TF_Titulo_Pagar> lista;
};

}  // namespace modalidadeteste
