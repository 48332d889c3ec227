#pragma once
// What the NFS-e tests of the document-server panel share: a clone of the demo with the send
// fixture's notes 984001-984003, the fake document server on 127.0.0.1 logged in as company 2
// (the panel's company) and the panel opened on that company.
#include <QFile>

#include <memory>
#include <string>
#include <vector>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica.h"
#include "edoc/U_eDocSetaChaveNFSe.h"
#include "fixtures/FakeServidorEdoc.h"
#include "frame/U_VELMO.h"

namespace nfseteste {

// Notes 984001-984003 of the send fixture as service notes of the panel's company: recipient
// data, two services each (with their NF-e items) and the company's city, postal code and
// registrations.
inline constexpr char kServicos[] = R"SQL(
UPDATE velmo_nfe.nota_fiscal SET codigo_empresa = 2, logradouro_dest = 'RUA DAS CARNES', numero_dest = '200', bairro_dest = 'CENTRO',
       municipio_dest = 'CURITIBA', codigo_municipio_dest = 4106902, uf_dest = 'PR', pais_dest = 'BRASIL', telefone_dest = '4132221111',
       cep_dest = '80010000', cnpj_cpf_dest = '44555666000199', inscricao_estadual_dest = '9044455566', tipo_dest = 'J',
       data_emissao = TIMESTAMP '2026-12-15 00:00:00'
 WHERE id_nota_fiscal BETWEEN 984001 AND 984003;
UPDATE velmo_mat.nota_saida SET codigo_empresa = 2, codigo_atividade_servico = '0107', observacoes_corpo = 'Abate sob inspecao'
 WHERE sequencial_nota_saida BETWEEN 984001 AND 984003;
UPDATE velmo_ven.entidade SET inscricao_municipal = '112233' WHERE id_entidade = 984001;
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES (984900, 'CAMPOS', 'PR', 4104808);
INSERT INTO velmo_fin.cep (cep, codigo_cidade) VALUES ('86010-900', 984900);
UPDATE velmo_fis.empresa SET codigo_cidade = 984900, cep = '86010-900', inscricao_municipal = '778899', email_financeiro = 'fin@campos.com.br'
 WHERE codigo_empresa = 2;
UPDATE velmo_nfe.parametros SET identificacao_ambiente_nfe = 1 WHERE codigo_empresa = 2;
INSERT INTO velmo_nfe.item_nota (id_item_nota, id_nota_fiscal, descricao, valor_unitario, quantidade, aliquota_issqn_nfe)
SELECT n * 10 + k, n, CASE k WHEN 1 THEN 'ABATE DE BOVINOS' ELSE 'DESOSSA' END, CASE k WHEN 1 THEN 35.5 ELSE 12.25 END,
       CASE k WHEN 1 THEN 10 ELSE 4 END, 2.5
  FROM generate_series(984001, 984003) n CROSS JOIN generate_series(1, 2) k;
INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, id_item_nota, descricao, quantidade,
       valor_unitario, valor_total, codigo_natureza_operacao, codigo_atividade_servico, base_calculo_pis, aliquota_percentual_pis,
       base_calculo_cofins, aliquota_percentual_cofins, csll, irrf, inss)
SELECT n * 10 + k, n, n * 10 + k, NULL, CASE k WHEN 1 THEN 10 ELSE 4 END, CASE k WHEN 1 THEN 35.5 ELSE 12.25 END,
       CASE k WHEN 1 THEN 355 ELSE 49 END, 5933, '0107', CASE k WHEN 1 THEN 355 ELSE 49 END, 0.65,
       CASE k WHEN 1 THEN 355 ELSE 49 END, 3, 1, 1.5, 0
  FROM generate_series(984001, 984003) n CROSS JOIN generate_series(1, 2) k;
INSERT INTO velmo_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES (984001, 984001, 'FA', 'compras@acougue.com.br');
)SQL";

// `quantos` titles of note 984001, due on the 15th of months 1, 2, 3 of 2027.
inline std::string titulos(int quantos) {
    std::string s;
    for (int i = 1; i <= quantos; ++i) {
        const std::string n = std::to_string(984000 + i);
        s += "INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, data_vencimento, valor, "
             "sequencial_nota_saida) VALUES (" + n + ", '4001-" + std::to_string(i) + "', 984001, TIMESTAMP '2027-0" + std::to_string(i) +
             "-15 00:00:00', " + (i == 1 ? "250.50" : "100.00") + ", 984001);"
             "INSERT INTO velmo_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber, "
             "sequencial_nota_saida) VALUES (" + n + ", " + n + ", 984001);";
    }
    return s;
}

}  // namespace nfseteste

class NFSeTeste : public billingtest::BibliotecaClonada {
protected:
    static constexpr int kEmpresaLogin = 2;

    void SetUp() override {
        BibliotecaClonada::SetUp();
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
        servidor = std::make_unique<fakes::FakeServidorEdoc>(fakes::FakeServidorEdoc::Login{"23456789000195", "DEMO", "faturamento", "demo-edoc"});
        servidor->recusaComExcecao();
        db().exec("UPDATE velmo_nfe.parametros SET edoc_porta = :p WHERE codigo_empresa = :e", {{"p", servidor->porta()}, {"e", kEmpresaLogin}});
        edoc::RegistraSetaChaveNFSe();
    }
    void TearDown() override {
        referencia.reset();
        if (edoc::F_eDoc.Assigned()) edoc::F_eDoc->Free();
        BibliotecaClonada::TearDown();
    }
    edoc::TF_eDoc& painel() {
        referencia = edoc::CreateEDocInterface(kEmpresaLogin);
        edoc::TF_eDoc& p = *edoc::F_eDoc;
        p.vCodigoEmpresa = kEmpresaLogin;
        p.carregarParametrosEdoc(QVariant());
        return p;
    }
    platform::db::Query& seleciona(edoc::TF_eDoc& p, const QList<long long>& notas) {
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        p.Q_NFeSelecionada->Close();
        p.Q_NFeSelecionada->Open();
        return *p.Q_NFeSelecionada;
    }
    QString campo(long long id, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT CAST(%1 AS text) FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = :n").arg(QString::fromLatin1(coluna)),
                           {{"n", id}})
            .toString();
    }

    // The integration ids of the RPS the server holds, in the order received.
    std::vector<std::string> idsRecebidos() {
        std::vector<std::string> ids;
        for (const auto& r : servidor->rpsRecebidos()) ids.push_back(r.id);
        return ids;
    }

    std::unique_ptr<fakes::FakeServidorEdoc> servidor;
    std::unique_ptr<edoc::IImplementsEdoc> referencia;
};
