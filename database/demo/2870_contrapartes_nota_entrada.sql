-- The counterparts of purchase notes: two suppliers of one dairy sharing a CNPJ (typing it offers
-- the choice of both), an inactive supplier and an inactive client (both refused), and two
-- ranchers, one with two rural properties (the property lookup offers both) and one with one.
INSERT INTO velmo_ven.entidade (id_entidade, ativa, nome, tipo_entidade, uf, id_pais, cgc, tipo_pessoa) VALUES
  (28701, 1, 'Laticínios Vale Verde Ltda', 'F', 'PR', 1, '28701000000138', 'J'),
  (28702, 1, 'Laticínios Vale Verde Ltda - Entreposto', 'F', 'PR', 1, '28701000000138', 'J'),
  (28703, 0, 'Comercial Ponte Alta Ltda', 'F', 'PR', 1, '28703000000177', 'J'),
  (28704, 0, 'Mercado Boa Vista Ltda', 'C', 'PR', 1, '28704000000191', 'J'),
  (28705, 1, 'José Carlos Moreira', 'F', 'PR', 1, '28706000118', 'F'),
  (28706, 1, 'Ana Paula Ribeiro', 'F', 'PR', 1, '28707000162', 'F')
ON CONFLICT (id_entidade) DO NOTHING;

INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, tipo_pessoa, nome_fantasia) VALUES
  (28701, 28701, 'Laticínios Vale Verde Ltda', '28701000000138', 'J', 'Vale Verde'),
  (28702, 28702, 'Laticínios Vale Verde Ltda - Entreposto', '28701000000138', 'J', 'Vale Verde Entreposto'),
  (28703, 28703, 'Comercial Ponte Alta Ltda', '28703000000177', 'J', 'Ponte Alta'),
  (28705, 28705, 'José Carlos Moreira', '28706000118', 'F', NULL),
  (28706, 28706, 'Ana Paula Ribeiro', '28707000162', 'F', NULL)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, nome_fantazia, id_entidade) VALUES
  (28704, 'PR', '28704000000191', 'J', 'Mercado Boa Vista Ltda', 'Boa Vista', 28704)
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, cidade, uf, inscricao_produtor, id_entidade) VALUES
  (28701, 'Fazenda Santa Rita', 'Estrada do Cerne, km 12', '80020-310', 'Curitiba', 'PR', '9012870101', 28705),
  (28702, 'Sítio Água Limpa', 'Estrada da Limeira, km 4', '86015-010', 'Londrina', 'PR', '9012870102', 28705),
  (28703, 'Fazenda Boa Esperança', 'Rodovia PR-445, km 30', '86015-010', 'Londrina', 'PR', '9012870201', 28706)
ON CONFLICT (id_propriedade_rural) DO NOTHING;
