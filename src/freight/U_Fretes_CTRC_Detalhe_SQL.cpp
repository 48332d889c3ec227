#include "freight/U_Fretes_CTRC_Detalhe_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace freight {

const char Q_NumeroCTRC_SQL[] =
    "SELECT /*PRG# 5129*/ CASE WHEN CAST(:UTILIZA_CTE AS numeric) = 1 AND CAST(:AMBIENTE AS numeric) = 1 "
    "THEN velmo_mat.gerar_numero_cte(CAST(:EMPRESA AS numeric)) "
    "ELSE (SELECT COALESCE(max(f.numero_ctrc), 0) + 1 FROM velmo_pec.frete_ctrc f "
    "WHERE CASE WHEN CAST(:CONTROLA AS numeric) = 1 THEN f.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "ELSE f.codigo_empresa NOT IN (SELECT p.codigo_empresa FROM velmo_ven.parametros p WHERE p.controla_ctrc_empresa = 1) END) "
    "END numero_ctrc";

const char Q_Parametro_Categoria_SQL[] =
    "SELECT /*PRG# 5129*/ c.serie FROM velmo_ven.parametros p "
    "JOIN velmo_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.categoria_frete_saida "
    "WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric)";

const char Q_PrecoFrete_SQL[] =
    "SELECT /*PRG# 5129*/ p.valor_frete, COALESCE(p.valor_pedagio, 0) valor_pedagio, p.complemento_cidade, p.tipo_frete "
    "FROM velmo_pec.preco_frete p "
    "WHERE p.id_preco_frete = CAST(:ID_PRECO_FRETE AS numeric) AND p.codigo_empresa = CAST(:EMPRESA AS numeric)";

const char Q_NaturezaOperacaoFrete_SQL[] =
    "SELECT /*PRG# 5129*/ n.codigo_natureza_operacao, eo.codigo_regiao_uf regiao_remetente, ed.codigo_regiao_uf regiao_destinatario "
    "FROM velmo_ven.natureza_operacao_frete n "
    "JOIN velmo_mat.estado eo ON eo.uf = n.uf_origem JOIN velmo_mat.estado ed ON ed.uf = n.uf_destino "
    "WHERE n.uf_origem = CAST(:UF_REMETENTE AS varchar) AND n.uf_destino = CAST(:UF_DESTINATARIO AS varchar)";

const char Q_ProdutosTransportados_SQL[] =
    "SELECT /*PRG# 5129*/ DISTINCT trim(tc.descricao) descricao FROM velmo_mat.nota_saida ns "
    "JOIN velmo_nfe.item_nota it ON it.id_nota_fiscal = ns.id_nota_fiscal "
    "JOIN velmo_ven.produto p ON p.codigo_material = it.codigo_material "
    "JOIN velmo_ven.tipo_conservacao tc ON tc.id_tipo_conservacao = p.id_tipo_conservacao "
    "WHERE ns.nota_saida = CAST(:NOTA AS numeric) AND ns.codigo_empresa = CAST(:EMPRESA AS numeric) "
    "AND trim(tc.descricao) IN ('RESFRIADO', 'CONGELADO') ORDER BY 1";

const char Q_ResponsavelSeguro_SQL[] =
    "SELECT /*PRG# 5129*/ * FROM (VALUES (0, 'Remetente'), (1, 'Expedidor'), (2, 'Recebedor'), (3, 'Destinatário'), "
    "(4, 'Emitente CTe'), (5, 'Tomador de Serviços')) r(\"Código\", \"Descrição\") ORDER BY 1";
const char Q_UnidadeMedida_SQL[] =
    "SELECT /*PRG# 5129*/ * FROM (VALUES (0, 'M3'), (1, 'KG'), (2, 'TON'), (3, 'UNIDADE'), (4, 'LITROS')) "
    "u(\"Código\", \"Descrição\") ORDER BY 1";

const char Q_Entidade_SQL[] =
    "SELECT /*PRG# 5129*/ e.nome, CASE WHEN COALESCE(e.endereco, '') = '' OR COALESCE(e.numero, '') = '' THEN NULL "
    "ELSE e.endereco || ' ' || e.numero END endereco, COALESCE(e.cidade, c.descricao) cidade, COALESCE(e.uf, c.uf) uf, e.cpf_cnpj, "
    "e.inscricao_estadual rg_inscricao, e.tipo_entidade FROM velmo_ven.entidade e "
    "LEFT JOIN velmo_fin.cidade c ON c.id_cidade = e.codigo_cidade WHERE e.id_entidade = CAST(:ID AS numeric)";
const char Q_Cidade_SQL[] =
    "SELECT /*PRG# 5129*/ c.descricao, c.uf FROM velmo_fin.cidade c WHERE c.id_cidade = CAST(:ID AS numeric)";
const char Q_NaturezaCarga_SQL[] =
    "SELECT /*PRG# 5129*/ n.descricao FROM velmo_pec.natureza_carga n WHERE n.id_natureza_carga = CAST(:ID AS numeric)";
const char Q_Transportadora_SQL[] =
    "SELECT /*PRG# 5129*/ t.razao_social FROM velmo_ven.transportadora t WHERE t.sequencial_transportadora = CAST(:ID AS numeric)";
const char Q_Motorista_SQL[] =
    "SELECT /*PRG# 5129*/ f.nome FROM velmo_rh.funcionario f WHERE f.codigo_funcionario = CAST(:ID AS numeric)";
const char Q_Estado_SQL[] = "SELECT /*PRG# 5129*/ e.uf FROM velmo_mat.estado e WHERE e.uf = CAST(:UF AS varchar)";
const char Q_DescricaoVeiculo_SQL[] =
    "SELECT /*PRG # 4233*/ CAST(substr(velmo_fro.descricao_equipamento(CAST(:CODIGO AS numeric)), 1, 30) AS varchar(30)) descricao";
const char Q_Veiculo_SQL[] =
    "SELECT /*PRG # 4233*/ CAST(substr(m.descricao, 1, 15) AS varchar(15)) marca, e.numero_placa, e.uf_placa, e.placa_carreta "
    "FROM velmo_fro.equipamento e LEFT JOIN velmo_fro.marca m ON m.codigo_marca = e.codigo_marca "
    "WHERE e.codigo_equipamento = CAST(:CODIGO AS numeric)";

const char Pesquisa_Entidade_SQL[] =
    "SELECT /*PRG# 5129*/ DISTINCT e.id_entidade \"Entidade\", e.nome \"Razão Social\", e.fantasia \"Fantasia\", "
    "e.cpf_cnpj \"CPF / CNPJ\" FROM velmo_ven.entidade e "
    "JOIN velmo_ven.relacionamento_entidade r ON r.id_entidade = e.id_entidade "
    "JOIN velmo_ven.item_setup_entidade i ON i.id_tipo_relacionamento = r.id_tipo_relacionamento "
    "JOIN velmo_ven.setup_entidade s ON s.id_setup_entidade = i.id_setup_entidade "
    "WHERE upper(s.username) = upper(CAST(:USUARIO AS varchar)) ORDER BY 2";
const char Pesquisa_Propriedade_SQL[] =
    "SELECT /*PRG# 5129*/ pr.descricao \"Propriedade\", c.descricao \"Cidade\", c.uf \"UF\", pr.id_propriedade_rural "
    "FROM velmo_pec.propriedade_rural pr LEFT JOIN velmo_fin.cep cep ON cep.cep = pr.cep "
    "LEFT JOIN velmo_fin.cidade c ON c.id_cidade = cep.codigo_cidade "
    "WHERE pr.id_entidade = CAST(:ENTIDADE AS numeric) ORDER BY 1, 2";
const char Pesquisa_Cidade_SQL[] =
    "SELECT /*PRG# 5129*/ c.id_cidade \"Código\", c.descricao \"Cidade\", c.uf \"UF\" FROM velmo_fin.cidade c ORDER BY 2";
const char Pesquisa_PrecoFrete_SQL[] =
    "SELECT /*PRG# 5129*/ p.id_preco_frete \"Código\", p.complemento_cidade \"Descrição\", "
    "CAST(CASE p.tipo_frete WHEN 1 THEN 'CARNE' WHEN 2 THEN 'FARINHA' WHEN 3 THEN 'SEBO' END AS varchar(10)) \"Tipo Frete\" "
    "FROM velmo_pec.preco_frete p WHERE p.codigo_empresa = CAST(:EMPRESA AS numeric) ORDER BY 2, 3";
const char Pesquisa_NaturezaCarga_SQL[] =
    "SELECT /*PRG# 5129*/ n.id_natureza_carga \"Código\", n.descricao \"Descrição\" FROM velmo_pec.natureza_carga n "
    "WHERE n.situacao <> 'I' ORDER BY 1";
const char Pesquisa_Transportadora_SQL[] =
    "SELECT /*PRG# 5129*/ t.razao_social \"Razão Social\", t.sequencial_transportadora \"Código\" "
    "FROM velmo_ven.transportadora t WHERE upper(t.razao_social) LIKE CAST(:WordSearch AS varchar) ORDER BY 1";
const char Pesquisa_Estado_SQL[] =
    "SELECT /*PRG# 5129*/ e.uf \"UF\", e.nome \"Estado\" FROM velmo_mat.estado e "
    "WHERE upper(e.nome) LIKE CAST(:WordSearch AS varchar) ORDER BY 2";
const char Pesquisa_Motorista_SQL[] =
    "SELECT /*PRG# 5129*/ f.codigo_funcionario \"Código\", f.nome \"Motorista\" FROM velmo_rh.funcionario f ORDER BY 2";
const char Pesquisa_Viagem_SQL[] =
    "SELECT /*PRG# 5129*/ v.id_viagem_transportadora \"Código\", v.codigo_empresa \"Empresa\", v.data_viagem \"Data\", "
    "v.placa_veiculo \"Placa Veículo\", f.nome \"Motorista\" FROM velmo_ven.viagem_transportadora v "
    "LEFT JOIN velmo_rh.funcionario f ON f.codigo_funcionario = v.codigo_motorista";
const char Pesquisa_Veiculo_SQL[] =
    "SELECT /*PRG # 4233*/ DISTINCT CAST(substr(velmo_fro.descricao_equipamento(e.codigo_equipamento), 1, 30) AS varchar(30)) "
    "\"Descrição\", e.codigo_equipamento \"Código\", e.numero_placa \"Placa\" FROM velmo_fro.equipamento e ORDER BY 2";
const char Pesquisa_CFOP_SQL[] =
    "SELECT /*PRG# 5129*/ DISTINCT n.nome \"Nome\", n.codigo_natureza_operacao \"Código\" FROM velmo_mat.natureza_operacao n "
    "WHERE n.operacao = 'S' ORDER BY 1";
const char Pesquisa_SituacaoICMS_SQL[] =
    "SELECT /*PRG# 5129*/ s.descricao \"descrição\", s.codigo_situacao_tributaria \"Código\" FROM velmo_fis.situacao_tributaria s "
    "ORDER BY 1";

#define NOTA_COLUNAS                                                                                              \
    "id_frete_ctrc_nota, id_frete_ctrc, sequencial_nota_saida, nota_fiscal_propria, modelo_nf, serie, "          \
    "numero_documento, data_emissao, base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, "        \
    "valor_produtos, valor_total_nf, codigo_natureza_operacao, chave_acesso_nfe"

const char Q_FreteCTRCNota_SQL[] =
    "SELECT /*PRG# 5129*/ n.id_frete_ctrc_nota, n.id_frete_ctrc, n.sequencial_nota_saida, n.nota_fiscal_propria, n.modelo_nf, "
    "n.serie, n.numero_documento, n.data_emissao, n.base_calculo_icms, n.valor_icms, n.base_calculo_icms_st, n.valor_icms_st, "
    "n.valor_produtos, n.valor_total_nf, n.codigo_natureza_operacao, n.chave_acesso_nfe, "
    "CAST(CASE n.nota_fiscal_propria WHEN 1 THEN 'PRÓPRIA' WHEN 0 THEN 'TERCEIROS' END AS varchar(10)) nf_propria_descricao, "
    "CAST(CASE WHEN n.modelo_nf = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS varchar(15)) modelo_descricao, nf.chave_acesso "
    "FROM velmo_pec.frete_ctrc_nota n "
    "LEFT JOIN velmo_mat.nota_saida ns ON ns.sequencial_nota_saida = n.sequencial_nota_saida "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = ns.id_nota_fiscal "
    "WHERE n.id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric) ORDER BY n.id_frete_ctrc_nota";

const char UpdFreteCTRCNota_Insert_SQL[] =
    "INSERT INTO /*PRG# 5129*/ velmo_pec.frete_ctrc_nota (" NOTA_COLUNAS ") VALUES ("
    "CAST(:ID_FRETE_CTRC_NOTA AS numeric), CAST(:ID_FRETE_CTRC AS numeric), CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "CAST(:NOTA_FISCAL_PROPRIA AS numeric), CAST(:MODELO_NF AS varchar), CAST(:SERIE AS varchar), "
    "CAST(:NUMERO_DOCUMENTO AS numeric), CAST(:DATA_EMISSAO AS timestamp), CAST(:BASE_CALCULO_ICMS AS numeric), "
    "CAST(:VALOR_ICMS AS numeric), CAST(:BASE_CALCULO_ICMS_ST AS numeric), CAST(:VALOR_ICMS_ST AS numeric), "
    "CAST(:VALOR_PRODUTOS AS numeric), CAST(:VALOR_TOTAL_NF AS numeric), CAST(:CODIGO_NATUREZA_OPERACAO AS numeric), "
    "CAST(:CHAVE_ACESSO_NFE AS varchar))";
const char UpdFreteCTRCNota_Modify_SQL[] =
    "UPDATE /*PRG# 5129*/ velmo_pec.frete_ctrc_nota SET id_frete_ctrc_nota = CAST(:ID_FRETE_CTRC_NOTA AS numeric), "
    "id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric), sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "nota_fiscal_propria = CAST(:NOTA_FISCAL_PROPRIA AS numeric), modelo_nf = CAST(:MODELO_NF AS varchar), "
    "serie = CAST(:SERIE AS varchar), numero_documento = CAST(:NUMERO_DOCUMENTO AS numeric), "
    "data_emissao = CAST(:DATA_EMISSAO AS timestamp), base_calculo_icms = CAST(:BASE_CALCULO_ICMS AS numeric), "
    "valor_icms = CAST(:VALOR_ICMS AS numeric), base_calculo_icms_st = CAST(:BASE_CALCULO_ICMS_ST AS numeric), "
    "valor_icms_st = CAST(:VALOR_ICMS_ST AS numeric), valor_produtos = CAST(:VALOR_PRODUTOS AS numeric), "
    "valor_total_nf = CAST(:VALOR_TOTAL_NF AS numeric), codigo_natureza_operacao = CAST(:CODIGO_NATUREZA_OPERACAO AS numeric), "
    "chave_acesso_nfe = CAST(:CHAVE_ACESSO_NFE AS varchar) "
    "WHERE id_frete_ctrc_nota = CAST(:OLD_ID_FRETE_CTRC_NOTA AS numeric)";
const char UpdFreteCTRCNota_Delete_SQL[] =
    "DELETE FROM /*PRG# 5129*/ velmo_pec.frete_ctrc_nota WHERE id_frete_ctrc_nota = CAST(:OLD_ID_FRETE_CTRC_NOTA AS numeric)";

const char Q_ModeloNotasFrete_SQL[] =
    "SELECT /*PRG# 5129*/ n.modelo_nf, CAST(CASE WHEN n.modelo_nf = '55' THEN 'NFe' ELSE 'NF Modelo 1A' END AS varchar(15)) "
    "modelo_descricao FROM velmo_pec.frete_ctrc_nota n WHERE n.id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric) "
    "ORDER BY n.id_frete_ctrc_nota";
const char Pesquisa_NotaPropria_SQL[] =
    "SELECT /*PRG# 5129*/ nf.numero_documento \"Nota Saida\", nf.serie \"Série\", nf.data_emissao \"Data Emissão\", "
    "nf.chave_acesso \"Chave de Acesso\", ns.sequencial_nota_saida \"Sequencial\" FROM velmo_nfe.nota_fiscal nf "
    "JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "WHERE nf.situacao = 'A' OR nf.forma_emissao = 2";
const char Q_NumeroNotaSaida_SQL[] =
    "SELECT /*PRG# 5129*/ ns.nota_saida FROM velmo_mat.nota_saida ns WHERE ns.sequencial_nota_saida = CAST(:SEQUENCIAL AS numeric)";
const char Q_ChaveNotaPropria_SQL[] =
    "SELECT /*PRG# 5129*/ ns.sequencial_nota_saida, nf.chave_acesso FROM velmo_nfe.nota_fiscal nf "
    "JOIN velmo_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal "
    "WHERE nf.numero_documento = CAST(:NUMERO AS numeric) "
    "AND (ns.sequencial_nota_saida = CAST(:SEQUENCIAL AS numeric) OR nf.codigo_empresa = CAST(:EMPRESA AS numeric)) "
    "ORDER BY CASE WHEN ns.sequencial_nota_saida = CAST(:SEQUENCIAL AS numeric) THEN 0 ELSE 1 END, nf.id_nota_fiscal LIMIT 1";

VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_NumeroCTRC_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Parametro_Categoria_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_PrecoFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_NaturezaOperacaoFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_ProdutosTransportados_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_ResponsavelSeguro_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_UnidadeMedida_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Entidade_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Cidade_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_NaturezaCarga_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Transportadora_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Motorista_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Estado_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_DescricaoVeiculo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_Veiculo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Entidade_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Propriedade_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Cidade_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_PrecoFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_NaturezaCarga_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Transportadora_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Estado_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Motorista_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Viagem_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_Veiculo_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_CFOP_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_SituacaoICMS_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_FreteCTRCNota_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, UpdFreteCTRCNota_Insert_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, UpdFreteCTRCNota_Modify_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, UpdFreteCTRCNota_Delete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_ModeloNotasFrete_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Pesquisa_NotaPropria_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_NumeroNotaSaida_SQL);
VELMO_SQL_CATALOG(Fretes_CTRC_Detalhe, Q_ChaveNotaPropria_SQL);

}  // namespace freight
